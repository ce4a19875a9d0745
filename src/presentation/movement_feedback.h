// The base of the player's feedback components (animation, particles, sound): each hears the
// fling, the curve and the movement broadcasts and reacts to a few of their events; the rest
// pass it by.
#pragma once

#include "platform/scene/component.h"
#include "player/events/i_curve_listener.h"
#include "player/events/i_fling_listener.h"
#include "player/events/i_move_listener.h"

namespace Halbrook::Player::Presentation {

class MovementFeedback : public Component,
                         public Events::IFlingListener,
                         public Events::ICurveListener,
                         public Events::IMoveListener {
  public:
    void OnFlingStarted(const FlingData& /*flingData*/) override {}
    void OnFlingRunning(const FlingData& /*flingData*/) override {}
    void OnFlingEnded(const FlingData& /*flingData*/) override {}
    void OnStaminaChanged(const FlingData& /*flingData*/) override {}
    void OnCurveChanged(const CurveData& /*curveData*/) override {}
    void OnPositionChanged(Vec3 /*position*/) override {}
    void OnVelocityChanged(Vec3 /*velocity*/) override {}
};

}  // namespace Halbrook::Player::Presentation
