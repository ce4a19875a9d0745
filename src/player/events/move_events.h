// The broadcast of the player's movement: course generation, score, run state, presentation
// and tutorial all hang on it, in the order they subscribed.
#pragma once

#include "platform/core/observers.h"
#include "platform/core/vec3.h"

class DynamicMoveData;

namespace Halbrook::Player::Events {

class IMoveListener;

class MoveEvents {
  public:
    // Becomes the sampler's broadcaster.
    explicit MoveEvents(DynamicMoveData& dMoveData);
    MoveEvents(const MoveEvents&) = delete;
    MoveEvents& operator=(const MoveEvents&) = delete;

    // A listener already in the list stays where it is: nobody hears a movement twice.
    void Subscribe(IMoveListener& listener);
    void NotifyPositionChanged(Vec3 newPosition);
    void NotifyVelocityChanged(Vec3 newVelocity);

  private:
    Observers<IMoveListener> listeners;
};

}  // namespace Halbrook::Player::Events
