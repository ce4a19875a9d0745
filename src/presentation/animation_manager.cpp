#include "presentation/animation_manager.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/animator.h"
#include "platform/scene/time.h"
#include "player/curve_data.h"
#include "player/fling_data.h"
#include "shared/required_reference.h"

namespace Halbrook::Player::Presentation {

void AnimationManager::OnFlingStarted(const FlingData& /*flingData*/) {
    Animator& skater = TheAnimator();
    skater.SetTrigger(flingStartedAnimation);
    // The new drag has reached nowhere yet.
    skater.SetFloat(dragAnimation, 0.0f);
}

void AnimationManager::OnFlingRunning(const FlingData& flingData) {
    const float longest = flingData.MaxFlingVector.Magnitude();
    const float reach = longest > 0.0f ? flingData.ModifiedFlingVector.Magnitude() / longest : 0.0f;
    TheAnimator().SetFloat(dragAnimation, std::clamp(reach, 0.0f, 1.0f));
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
    Animator& skater = TheAnimator();
    skater.SetFloat(movingAnimation, velocity.Magnitude());

    // Below a walking pace the heading is noise: no turn, no lean.
    constexpr float kSlowestHeading = 1.0f;
    const float flatSpeed = std::hypot(velocity.x, velocity.z);
    const double now = GetTime().time;
    float lean = 0.0f;
    if (flatSpeed > kSlowestHeading) {
        const float heading = std::atan2(velocity.x, velocity.z);
        const double seconds = now - previousVelocityTime;
        if (hadHeading && seconds > 0.0) {
            constexpr float kPi = std::numbers::pi_v<float>;
            float turned = heading - previousHeading;
            if (turned > kPi) turned -= 2.0f * kPi;
            if (turned < -kPi) turned += 2.0f * kPi;
            const float pull = flatSpeed * turned / static_cast<float>(seconds);
            lean = std::clamp(pull / fullLeanAcceleration, -1.0f, 1.0f);
        }
        previousHeading = heading;
        hadHeading = true;
    } else {
        hadHeading = false;
    }
    previousVelocityTime = now;
    skater.SetFloat(leanAnimation, lean);
}

void AnimationManager::VisitFields(FieldVisitor& visitor) {
    visitor.Ref("animator", animator);
    visitor.Field("flingStartedAnimation", flingStartedAnimation);
    visitor.Field("flingReleaseAnimation", flingReleaseAnimation);
    visitor.Field("movingAnimation", movingAnimation);
    visitor.Field("curveLeftAnimation", curveLeftAnimation);
    visitor.Field("curveRightAnimation", curveRightAnimation);
    visitor.Field("dragAnimation", dragAnimation);
    visitor.Field("leanAnimation", leanAnimation);
    visitor.Field("fullLeanAcceleration", fullLeanAcceleration, {0.1, 1000});
}

Animator& AnimationManager::TheAnimator() const {
    return RequiredReference(animator, kTypeName, "animator");
}

}  // namespace Halbrook::Player::Presentation
