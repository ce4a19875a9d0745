// Raw touch and tilt, as positions and acceleration vectors. The raw readers call the
// calculators' own operations instead; nothing in the game calls this interface.
#pragma once

#include "platform/core/vec3.h"

namespace Halbrook::Player::Input {

class IInputListener {
  public:
    virtual ~IInputListener() = default;

    virtual void OnTouchStarted(Vec3 position) = 0;
    virtual void OnTouchDragged(Vec3 position) = 0;
    virtual void OnTouchEnded(Vec3 position) = 0;
    virtual void OnAccelerometerChanged(Vec3 accelerometer) = 0;
};

}  // namespace Halbrook::Player::Input
