#include "presentation/animation_manager.h"

#include <cmath>

#include "platform/render/animator.h"
#include "player/curve_data.h"
#include "shared/required_reference.h"

namespace Halbrook::Player::Presentation {

void AnimationManager::OnFlingStarted(const FlingData& /*flingData*/) {
    TheAnimator().SetTrigger(flingStartedAnimation);
}

void AnimationManager::OnFlingEnded(const FlingData& /*flingData*/) {
    TheAnimator().SetTrigger(flingReleaseAnimation);
}

void AnimationManager::OnCurveChanged(const CurveData& curveData) {
    const float x = curveData.ModifiedAccelerationVector.x;
    // The skater swerves as the tilt eases: towards the right when x rose (a left tilt coming
    // back to the middle), towards the left when it fell. A growing tilt is no swerve.
    if (std::fabs(x) < std::fabs(previousCurveForce)) {
        TheAnimator().SetTrigger(x > previousCurveForce ? curveRightAnimation : curveLeftAnimation);
    }
    previousCurveForce = x;
}

void AnimationManager::OnVelocityChanged(Vec3 velocity) {
    TheAnimator().SetFloat(movingAnimation, velocity.Magnitude());
}

void AnimationManager::VisitFields(FieldVisitor& visitor) {
    visitor.Ref("animator", animator);
    visitor.Field("flingStartedAnimation", flingStartedAnimation);
    visitor.Field("flingReleaseAnimation", flingReleaseAnimation);
    visitor.Field("movingAnimation", movingAnimation);
    visitor.Field("curveLeftAnimation", curveLeftAnimation);
    visitor.Field("curveRightAnimation", curveRightAnimation);
}

Animator& AnimationManager::TheAnimator() const {
    return RequiredReference(animator, kTypeName, "animator");
}

}  // namespace Halbrook::Player::Presentation
