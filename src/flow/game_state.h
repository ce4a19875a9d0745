// The states of a run.
#pragma once

#include <cstdint>

namespace Halbrook::Flow {

enum class GameState : int32_t {
    // A level is laid out (or a revive granted); waiting for the player's first movement.
    Start = 0,
    // The run is under way and the crusher chases.
    Running = 1,
    Paused = 2,
    // Before the first level, and after the crusher has caught the player.
    Stopped = 3,
};

// "Start", "Running", "Paused" or "Stopped".
const char* GameStateName(GameState state);

}  // namespace Halbrook::Flow
