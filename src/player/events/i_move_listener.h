// Hears every change of the player's velocity and position, as the movement sampler sees it.
#pragma once

#include "platform/core/vec3.h"

namespace Halbrook::Player::Events {

class IMoveListener {
  public:
    virtual ~IMoveListener() = default;

    virtual void OnPositionChanged(Vec3 position) = 0;
    virtual void OnVelocityChanged(Vec3 velocity) = 0;
};

}  // namespace Halbrook::Player::Events
