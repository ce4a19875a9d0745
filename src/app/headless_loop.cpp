/*
 * Clears the input's frame events, lets the feeder fill in the new frame, then runs it; quitting
 * is checked only after a frame has run.
 */
#include "app/headless_loop.h"

namespace Halbrook::App {

void HeadlessLoop::Run(int64_t frames, const std::function<bool()>& until) {
    for (int64_t i = 0; i < frames; ++i) {
        InputState& input = engine_.GetInput();
        input.ClearFrameEvents();
        if (feeder_) feeder_(engine_.GetTime().frameCount, input);
        engine_.Frame(frameSeconds_);
        if (engine_.QuitRequested() || (until && until())) return;
    }
}

}  // namespace Halbrook::App
