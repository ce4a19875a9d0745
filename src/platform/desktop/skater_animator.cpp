#include "platform/desktop/skater_animator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/animator.h"

namespace Halbrook::Desktop {
namespace {

// Moves `value` towards `target`, closing the gap at `rate` per second without overshooting.
float Approach(float value, float target, float rate, float seconds) {
    // Exponential decay makes the result independent of the frame rate: at rate 10, one step of
    // 0.1 s or two of 0.05 s both leave about 37% of the gap.
    return target + (value - target) * std::exp(-rate * seconds);
}

}  // namespace

void SkaterAnimator::Advance(Animator& animator, float seconds) {
    for (const Animator::Trigger& trigger : animator.ConsumeTriggers()) {
        if (trigger.name == kFlingStarted) {
            crouching_ = true;
            crouchTime_ = 0.0f;
        } else if (trigger.name == kFlingRelease) {
            crouching_ = false;
            kickTime_ = 0.0f;
        } else if (trigger.name == kSwerveLeft || trigger.name == kSwerveRight) {
            leanTarget_ = trigger.name == kSwerveLeft ? -1.0f : 1.0f;
            leanHold_ = kLeanHoldSeconds;
        }
    }

    if (crouching_) {
        crouchTime_ += seconds;
        if (crouchTime_ > kLongestCrouch) crouching_ = false;
    }
    const float reach = std::clamp(animator.GetFloat(kFlingDrag), 0.0f, 1.0f);
    const float crouchDepth = kShallowestCrouch + (1.0f - kShallowestCrouch) * reach;
    pose_.crouch = Approach(pose_.crouch, crouching_ ? crouchDepth : 0.0f, 10.0f, seconds);

    constexpr float kPi = std::numbers::pi_v<float>;
    if (kickTime_ >= 0.0f) {
        kickTime_ += seconds;
        if (kickTime_ >= kKickSeconds) {
            kickTime_ = -1.0f;
            balanceTime_ = 0.0f;
        }
    }
    pose_.kick = kickTime_ < 0.0f ? 0.0f : std::sin(kPi * kickTime_ / kKickSeconds);
    if (balanceTime_ >= 0.0f) {
        balanceTime_ += seconds;
        if (balanceTime_ >= kBalanceSeconds) balanceTime_ = -1.0f;
    }
    pose_.balance = balanceTime_ < 0.0f ? 0.0f : std::sin(kPi * balanceTime_ / kBalanceSeconds);

    // A swerve leans its way for a moment; otherwise the skater leans into its turn.
    leanHold_ -= seconds;
    const float turnLean = std::clamp(animator.GetFloat(kLean), -1.0f, 1.0f);
    pose_.lean = Approach(pose_.lean, leanHold_ > 0.0f ? leanTarget_ : turnLean, 8.0f, seconds);

    const float speed = std::max(animator.GetFloat(kMoving), 0.0f);
    const float stride = std::min(speed / kFullStrideSpeed, 1.0f);
    pose_.strideAmount = Approach(pose_.strideAmount, stride, 4.0f, seconds);
    // Faster skating is longer strides at a quicker beat; a skater at rest stops mid-stride.
    const float stridesPerSecond = speed > 0.05f ? 0.5f + 0.12f * std::min(speed, 12.0f) : 0.0f;
    pose_.stridePhase =
        std::fmod(pose_.stridePhase + 2.0f * std::numbers::pi_v<float> * stridesPerSecond * seconds,
                  2.0f * std::numbers::pi_v<float>);
}

}  // namespace Halbrook::Desktop
