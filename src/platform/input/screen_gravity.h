// A phone's sensor reads along the device's own axes (x to the right of the screen held
// upright, y to its top), whichever way the screen is turned. The game steers by the screen's
// sideways axis: held on its side, the phone's y axis is the screen's sideways one.
#pragma once

#include "platform/core/vec3.h"

namespace Halbrook {

// `deviceGravity` along the axes of the screen turned by `screenAngle` degrees (the browser's
// screen.orientation.angle: 0 upright, 90 turned to the left, 180 upside down, 270 turned to
// the right; other values go to the nearest quarter turn).
Vec3 ScreenGravity(Vec3 deviceGravity, int screenAngle);

}  // namespace Halbrook
