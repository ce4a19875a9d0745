#include "platform/input/screen_gravity.h"

namespace Halbrook {

Vec3 ScreenGravity(Vec3 deviceGravity, int screenAngle) {
    // The nearest quarter turn, rounding down below zero as above it.
    const int shifted = screenAngle + 45;
    const int turns = shifted >= 0 ? shifted / 90 : -((89 - shifted) / 90);
    const int quarterTurns = (turns % 4 + 4) % 4;
    const float x = deviceGravity.x;
    const float y = deviceGravity.y;
    switch (quarterTurns) {
        case 1:  // the device's top to the left: the screen's right is the device's bottom
            return {-y, x, deviceGravity.z};
        case 2:
            return {-x, -y, deviceGravity.z};
        case 3:
            return {y, -x, deviceGravity.z};
        default:
            return deviceGravity;
    }
}

}  // namespace Halbrook
