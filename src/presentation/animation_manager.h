// Drives the skater's animator from the player's input and speed: a trigger when a swipe
// starts and when a fling is applied, the speed as a float parameter, and a swerve trigger
// whenever the tilt eases from one curve event to the next.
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

    void OnFlingStarted(const FlingData& flingData) override;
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
};

}  // namespace Halbrook::Player::Presentation
