// The skater's procedural animation: answers the animator names the game sets (a crouch when a
// fling starts, as deep as the drag reaches; a kick when it is released, then arms out for
// balance as the weight lands back on the skates; a lean into the turn the body makes and on
// each swerve; a skating cadence that follows the speed) by moving a pose over game time. It
// reads an Animator's data and takes its triggers; the rig turns the pose into primitives.
#pragma once

#include "platform/desktop/skater_pose.h"

namespace Halbrook {
class Animator;
}

namespace Halbrook::Desktop {

class SkaterAnimator {
  public:
    // The animation set an Animator names in `controller` for this animation.
    static constexpr const char* kController = "Skater";
    static constexpr const char* kFlingStarted = "Anim_FlingStarted";
    static constexpr const char* kFlingRelease = "Anim_FlingRelease";
    static constexpr const char* kMoving = "Anim_Moving";
    static constexpr const char* kSwerveLeft = "Anim_SwerveLeft";
    static constexpr const char* kSwerveRight = "Anim_SwerveRight";
    static constexpr const char* kFlingDrag = "Anim_FlingDrag";
    static constexpr const char* kLean = "Anim_Lean";

    // A gesture that is never applied sends no release: the crouch gives up after this long.
    static constexpr float kLongestCrouch = 1.5f;
    static constexpr float kKickSeconds = 0.4f;
    // After the kick: the arms go out and come back in over this long.
    static constexpr float kBalanceSeconds = 0.6f;
    // The crouch of a drag that has not reached anywhere yet; the longest drag crouches fully.
    static constexpr float kShallowestCrouch = 0.45f;
    // A swerve trigger comes every frame while the tilt eases; the lean holds this long after
    // the last one.
    static constexpr float kLeanHoldSeconds = 0.25f;
    // Metres per second at which the stride is at its longest.
    static constexpr float kFullStrideSpeed = 6.0f;

    // Takes the animator's pending triggers and its speed, then moves the pose on by `seconds`
    // of game time.
    void Advance(Animator& animator, float seconds);
    const SkaterPose& Pose() const { return pose_; }

  private:
    SkaterPose pose_;
    bool crouching_ = false;
    float crouchTime_ = 0.0f;
    float kickTime_ = -1.0f;     // seconds into the kick; below 0 when none runs
    float balanceTime_ = -1.0f;  // seconds into the balance after a kick; below 0 when none
    float leanTarget_ = 0.0f;
    float leanHold_ = 0.0f;
};

}  // namespace Halbrook::Desktop
