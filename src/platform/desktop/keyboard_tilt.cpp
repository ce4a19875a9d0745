#include "platform/desktop/keyboard_tilt.h"

#include <algorithm>
#include <cmath>

namespace Halbrook::Desktop {

void KeyboardTilt::SetKeys(bool left, bool right) {
    target_ = (right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f);
}

float KeyboardTilt::Advance(float seconds) {
    const float step = std::max(seconds, 0.0f) / kRampSeconds;
    if (ramp_ < target_) {
        ramp_ = std::min(ramp_ + step, target_);
    } else {
        ramp_ = std::max(ramp_ - step, target_);
    }
    return Value();
}

float KeyboardTilt::Value() const {
    // Smoothstep: no sudden start or stop at either end of the ramp.
    const float t = std::fabs(ramp_);
    return std::copysign(t * t * (3.0f - 2.0f * t), ramp_);
}

}  // namespace Halbrook::Desktop
