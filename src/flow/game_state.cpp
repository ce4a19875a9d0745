/*
 * Maps each run state to a fixed name; a value outside the enum, such as 4, gives "Unknown".
 */
#include "flow/game_state.h"

namespace Halbrook::Flow {

const char* GameStateName(GameState state) {
    switch (state) {
        case GameState::Start:
            return "Start";
        case GameState::Running:
            return "Running";
        case GameState::Paused:
            return "Paused";
        case GameState::Stopped:
            return "Stopped";
    }
    return "Unknown";
}

}  // namespace Halbrook::Flow
