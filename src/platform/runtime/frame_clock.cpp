#include "platform/runtime/frame_clock.h"

#include <algorithm>
#include <cmath>

namespace Halbrook {

FrameStep FrameClock::Advance(float realDeltaTime, float timeScale) {
    FrameStep step;
    step.unscaledDeltaTime = std::clamp(realDeltaTime, 0.0f, kMaxFrameTime);
    step.deltaTime = step.unscaledDeltaTime * std::max(timeScale, 0.0f);
    accumulator_ += step.deltaTime;
    // A little slack so that 0.02 s of accumulated frames is one step despite rounding.
    constexpr double kSlack = 1e-9;
    while (accumulator_ + kSlack >= kFixedStep) {
        accumulator_ -= kFixedStep;
        ++step.fixedSteps;
    }
    accumulator_ = std::max(accumulator_, 0.0);
    return step;
}

}  // namespace Halbrook
