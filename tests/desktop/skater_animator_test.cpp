#include "platform/desktop/skater_animator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/desktop/skater_rig.h"
#include "platform/render/animator.h"
#include "scene_rig.h"

namespace Halbrook::Desktop {
namespace {

class SkaterAnimatorTest : public ::testing::Test {
  protected:
    SkaterAnimatorTest() {
        animator_ = rig_.TheScene().CreateObject("Body").AddComponent<Animator>();
        animator_->controller = SkaterAnimator::kController;
    }

    // `seconds` of animation in 1/60 s frames.
    void Play(float seconds) {
        // Whole frames are stepped, so a length that is no multiple of 1/60 s is rounded up to the
        // next frame.
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f)
            skater_.Advance(*animator_, 1.0f / 60.0f);
    }

    Testing::SceneRig rig_;
    // Points at a component in rig_'s scene, so it is valid only as long as rig_ lives.
    Animator* animator_;
    SkaterAnimator skater_;
};

TEST_F(SkaterAnimatorTest, AFlingStartCrouchesAndTheReleaseKicks) {
    animator_->SetTrigger(SkaterAnimator::kFlingStarted);
    animator_->SetFloat(SkaterAnimator::kFlingDrag, 1.0f);
    Play(0.5f);
    EXPECT_GT(skater_.Pose().crouch, 0.9f);
    EXPECT_FLOAT_EQ(skater_.Pose().kick, 0.0f);
    EXPECT_TRUE(animator_->PendingTriggers().empty()) << "the animator's triggers are taken";
    animator_->SetTrigger(SkaterAnimator::kFlingRelease);
    Play(SkaterAnimator::kKickSeconds / 2.0f);
    EXPECT_GT(skater_.Pose().kick, 0.9f);
    Play(SkaterAnimator::kKickSeconds / 2.0f + SkaterAnimator::kBalanceSeconds / 2.0f);
    EXPECT_FLOAT_EQ(skater_.Pose().kick, 0.0f);
    EXPECT_GT(skater_.Pose().balance, 0.9f) << "arms out as the weight lands";
    Play(SkaterAnimator::kBalanceSeconds);
    EXPECT_FLOAT_EQ(skater_.Pose().balance, 0.0f);
    EXPECT_LT(skater_.Pose().crouch, 0.05f);
}

TEST_F(SkaterAnimatorTest, TheCrouchIsAsDeepAsTheDragReaches) {
    float previous = 0.0f;
    for (float reach : {0.0f, 0.5f, 1.0f}) {
        SCOPED_TRACE(reach);
        SkaterAnimator fresh;
        animator_->SetTrigger(SkaterAnimator::kFlingStarted);
        animator_->SetFloat(SkaterAnimator::kFlingDrag, reach);
        for (int frame = 0; frame < 30; ++frame)
            fresh.Advance(*animator_, 1.0f / 60.0f);
        const float depth =
            SkaterAnimator::kShallowestCrouch + (1.0f - SkaterAnimator::kShallowestCrouch) * reach;
        EXPECT_NEAR(fresh.Pose().crouch, depth, 0.05f);
        EXPECT_GT(fresh.Pose().crouch, previous);
        previous = fresh.Pose().crouch;
    }
}

TEST_F(SkaterAnimatorTest, ACrouchWithoutAReleaseGivesUp) {
    animator_->SetTrigger(SkaterAnimator::kFlingStarted);
    // The extra 0.6 s lets the crouch ease away after its longest time has run out.
    Play(SkaterAnimator::kLongestCrouch + 0.6f);
    EXPECT_LT(skater_.Pose().crouch, 0.05f);
}

TEST_F(SkaterAnimatorTest, EachSwerveLeansItsWayAndTheLeanEasesBack) {
    for (const auto& [trigger, sign] : {std::pair{SkaterAnimator::kSwerveLeft, -1.0f},
                                        std::pair{SkaterAnimator::kSwerveRight, 1.0f}}) {
        SCOPED_TRACE(trigger);
        animator_->SetTrigger(trigger);
        Play(SkaterAnimator::kLeanHoldSeconds);
        // Multiplying by the sign turns a left lean positive, so one bound serves both directions.
        EXPECT_GT(skater_.Pose().lean * sign, 0.6f);
        // The second swerve also relies on this second: it has to begin from nearly upright.
        Play(1.0f);
        EXPECT_LT(std::fabs(skater_.Pose().lean), 0.05f);
    }
}

TEST_F(SkaterAnimatorTest, TheSkaterLeansIntoItsTurnAndASwerveOutweighsItForAMoment) {
    animator_->SetFloat(SkaterAnimator::kLean, 0.6f);
    Play(1.0f);
    EXPECT_NEAR(skater_.Pose().lean, 0.6f, 0.02f);
    animator_->SetTrigger(SkaterAnimator::kSwerveLeft);
    Play(SkaterAnimator::kLeanHoldSeconds);
    EXPECT_LT(skater_.Pose().lean, 0.0f);
    Play(1.0f);
    EXPECT_NEAR(skater_.Pose().lean, 0.6f, 0.02f) << "back into the turn";
    animator_->SetFloat(SkaterAnimator::kLean, -3.0f);
    Play(1.0f);
    EXPECT_NEAR(skater_.Pose().lean, -1.0f, 0.02f) << "never past a full lean";
}

TEST_F(SkaterAnimatorTest, TheCadenceFollowsTheSpeed) {
    // Plays 2 s at the new speed so that the stride settles, then measures the phase gained in one
    // 0.05 s step. The phase wraps at a full turn, so one is added before the fmod: from 6.2 to
    // 0.1 gives 0.1 - 6.2 + 6.283, about 0.18, not a negative number. This holds while a step
    // gains less than a full turn.
    auto phaseAdvance = [&](float speed) {
        animator_->SetFloat(SkaterAnimator::kMoving, speed);
        Play(2.0f);
        const float before = skater_.Pose().stridePhase;
        skater_.Advance(*animator_, 0.05f);
        return std::fmod(skater_.Pose().stridePhase - before + 6.2831853f, 6.2831853f);
    };
    EXPECT_FLOAT_EQ(phaseAdvance(0.0f), 0.0f);
    EXPECT_LT(skater_.Pose().strideAmount, 0.05f);
    const float slow = phaseAdvance(2.0f);
    const float slowStride = skater_.Pose().strideAmount;
    const float fast = phaseAdvance(8.0f);
    EXPECT_GT(slow, 0.0f);
    EXPECT_GT(fast, slow);
    EXPECT_GT(skater_.Pose().strideAmount, slowStride);
}

// Where the rig puts the skater's head (the sphere), its lowest point and how far its arms (the
// thinnest capsules) reach out sideways at most.
struct Shape {
    Vec3 head;
    float lowest = 1e9f;
    float armSpan = 0.0f;
};

Shape ShapeOf(const SkaterPose& pose) {
    std::vector<PrimitivePart> parts;
    SkaterRig::Build(pose, Color{1.0f, 0.4f, 0.24f, 1.0f}, parts);
    Shape shape;
    float thinnest = 1e9f;
    for (const PrimitivePart& part : parts) {
        if (part.primitive == Primitive::Sphere) shape.head = part.position;
        if (part.primitive == Primitive::Capsule) thinnest = std::min(thinnest, part.scale.x);
        shape.lowest = std::min(shape.lowest, part.position.y);
    }
    for (const PrimitivePart& part : parts) {
        if (part.primitive == Primitive::Capsule && part.scale.x == thinnest) {
            shape.armSpan = std::max(shape.armSpan, std::fabs(part.position.x));
        }
    }
    return shape;
}

TEST(SkaterRigTest, PosesMoveTheBodyTheWayTheyName) {
    const Shape standing = ShapeOf({});
    SkaterPose crouching;
    crouching.crouch = 1.0f;
    EXPECT_LT(ShapeOf(crouching).head.y, standing.head.y - 0.15f);
    SkaterPose right;
    right.lean = 1.0f;
    EXPECT_GT(ShapeOf(right).head.x, 0.2f);
    SkaterPose left;
    left.lean = -1.0f;
    EXPECT_LT(ShapeOf(left).head.x, -0.2f);
    // Standing on the ground: the skates rest just above the object's ground line.
    EXPECT_NEAR(standing.lowest, SkaterRig::kGroundY, 0.1f);
    SkaterPose balancing;
    balancing.balance = 1.0f;
    EXPECT_GT(ShapeOf(balancing).armSpan, standing.armSpan + 0.15f) << "arms out";
    EXPECT_LT(ShapeOf(balancing).head.y, standing.head.y) << "the weight lands";
    EXPECT_NEAR(ShapeOf(balancing).lowest, SkaterRig::kGroundY, 0.1f);
}

TEST(SkaterRigTest, TheSuitTakesTheRenderersColour) {
    std::vector<PrimitivePart> parts;
    const Color suit{0.2f, 0.9f, 0.3f, 1.0f};
    SkaterRig::Build({}, suit, parts);
    // The comparison is exact, so the suit's parts must carry the given colour unchanged, without
    // shading or tinting.
    const auto suited = std::count_if(parts.begin(), parts.end(),
                                      [&](const PrimitivePart& p) { return p.color == suit; });
    EXPECT_GE(suited, 3);  // the torso and both arms
}

}  // namespace
}  // namespace Halbrook::Desktop
