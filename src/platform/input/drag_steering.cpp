#include "platform/input/drag_steering.h"

#include <algorithm>

namespace Halbrook {

float DragSteering::Steer(const std::vector<Touch>& touches, int screenWidth) {
    // A finger resting still sends nothing: the lean it holds stays.
    if (touches.empty()) return tilt_;
    const Touch& finger = touches.front();
    switch (finger.phase) {
        case TouchPhase::Began:
            startX_ = finger.position.x;
            tilt_ = 0.0f;
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary:
            if (startX_ && screenWidth > 0) {
                const float fullTilt = kFullTiltWidth * static_cast<float>(screenWidth);
                tilt_ = std::clamp((finger.position.x - *startX_) / fullTilt, -1.0f, 1.0f);
            }
            break;
        case TouchPhase::Ended:
        case TouchPhase::Cancelled:
            startX_.reset();
            tilt_ = 0.0f;
            break;
    }
    return tilt_;
}

}  // namespace Halbrook
