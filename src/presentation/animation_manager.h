// Drives the skater's animator from the player's input and speed: a trigger when a swipe
// starts and when a fling is applied, the speed as a float parameter, and a swerve trigger
// whenever the tilt eases from one curve event to the next. Two more floats give the skater its
// weight: how far the drag in progress reaches (the crouch deepens with it) and the sideways
// pull of the turn the body is making (the lean into a curve), both from 0 or -1 to 1.
#pragma once

#include <string>

#include "presentation/movement_feedback.h"

namespace Halbrook {
class Animator;
}

namespace Halbrook::Player::Presentation {

class AnimationManager : public ComponentOf<AnimationManager, MovementFeedback> {
  public:
    static constexpr const char* kTypeName = "AnimationManager";

    Animator* animator = nullptr;
    std::string flingStartedAnimation = "Anim_FlingStarted";
    std::string flingReleaseAnimation = "Anim_FlingRelease";
    std::string movingAnimation = "Anim_Moving";
    std::string curveLeftAnimation = "Anim_SwerveLeft";
    std::string curveRightAnimation = "Anim_SwerveRight";
    std::string dragAnimation = "Anim_FlingDrag";
    std::string leanAnimation = "Anim_Lean";
    // The sideways acceleration of a turn (speed times turn rate, m/s^2) that leans fully: a
    // full tilt turns 1 rad/s, so at a fling's 5 m/s.
    float fullLeanAcceleration = 5.0f;

    void OnFlingStarted(const FlingData& flingData) override;
    void OnFlingRunning(const FlingData& flingData) override;
    // Heard only for a fling that was applied.
    void OnFlingEnded(const FlingData& flingData) override;
    void OnCurveChanged(const CurveData& curveData) override;
    void OnVelocityChanged(Vec3 velocity) override;

    void VisitFields(FieldVisitor& visitor) override;

  private:
    Animator& TheAnimator() const;

    // The tilt's x at the previous curve event; never reset, so the scene's first curve event
    // can only grow from 0.
    float previousCurveForce = 0.0f;
    // The heading (radians from +z towards +x) and game time of the previous velocity event;
    // no heading while the body was too slow to have one.
    float previousHeading = 0.0f;
    double previousVelocityTime = 0.0;
    bool hadHeading = false;
};

}  // namespace Halbrook::Player::Presentation
