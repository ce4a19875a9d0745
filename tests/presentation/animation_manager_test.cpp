#include "presentation/animation_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "presentation/presentation_rig.h"

namespace Halbrook::Testing {
namespace {

class AnimationManagerTest : public PresentationRigTest {
  protected:
    void SetUp() override {
        PresentationRigTest::SetUp();
        // The body stays exactly where and as fast as a test puts it.
        FreezeTime();
        animator->ConsumeTriggers();
    }

    std::vector<std::string> Triggers() {
        std::vector<std::string> names;
        for (const Animator::Trigger& trigger : animator->ConsumeTriggers())
            names.push_back(trigger.name);
        return names;
    }
};

struct SwerveCase {
    const char* name;
    // Raw tilts, in order; the modifier doubles them and the dead zone drops |x| <= 0.2.
    std::vector<float> tilts;
    std::vector<std::string> triggers;
};

class AnimationManagerSwerveTest : public AnimationManagerTest,
                                   public ::testing::WithParamInterface<SwerveCase> {};

TEST_P(AnimationManagerSwerveTest, SetsASwerveTriggerWhenTheTiltEases) {
    for (float tilt : GetParam().tilts)
        Tilt(tilt);
    EXPECT_EQ(Triggers(), GetParam().triggers);
}

const std::string kLeft = "Anim_SwerveLeft";
const std::string kRight = "Anim_SwerveRight";

INSTANTIATE_TEST_SUITE_P(
    Sequences, AnimationManagerSwerveTest,
    ::testing::Values(
        SwerveCase{"FirstEventNeverSwerves", {-0.5f}, {}},
        SwerveCase{"GrowingTilt", {0.3f, 0.5f, 0.8f}, {}},
        SwerveCase{"EqualTilt", {0.5f, 0.5f}, {}},
        SwerveCase{"RightTiltEasing", {0.8f, 0.5f}, {kLeft}},
        SwerveCase{"LeftTiltEasing", {-0.8f, -0.5f}, {kRight}},
        SwerveCase{"SteadilyEasingEveryEvent", {0.9f, 0.7f, 0.5f, 0.3f}, {kLeft, kLeft, kLeft}},
        SwerveCase{"AcrossToAWeakerLeftTilt", {0.8f, -0.3f}, {kLeft}},
        SwerveCase{"AcrossToAWeakerRightTilt", {-0.8f, 0.3f}, {kRight}},
        SwerveCase{"AcrossToAStrongerTilt", {-0.3f, 0.8f}, {}},
        // A tilt inside the dead zone sends no event: the next one compares with 0.8.
        SwerveCase{"DeadZoneInBetween", {0.8f, 0.1f, 0.6f}, {kLeft}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimationManagerTest, TriggersAGestureStartAndOnlyAnAppliedRelease) {
    Swipe({100, 100, 0}, {100, 400, 0}, {0, 1, 3});
    EXPECT_EQ(Triggers(), (std::vector<std::string>{"Anim_FlingStarted", "Anim_FlingRelease"}));

    // At exactly one fling's cost the release is refused: no release trigger.
    moveData->currentStamina = constants->staminaPerFling;
    Swipe({100, 100, 0}, {100, 400, 0}, {0, 1, 3});
    EXPECT_EQ(Triggers(), std::vector<std::string>{"Anim_FlingStarted"});
}

TEST_F(AnimationManagerTest, CarriesTheSpeedAndItsDropToRestOnce) {
    body->SetVelocity({3, 0, 4});
    Frame();
    EXPECT_EQ(animator->GetFloat("Anim_Moving"), 5.0f);
    body->SetVelocity({0, 0, 0});
    Frame();
    EXPECT_EQ(animator->GetFloat("Anim_Moving"), 0.0f);
    // While the body stays at rest nothing is reported, so nothing overwrites this.
    animator->SetFloat("Anim_Moving", -1.0f);
    Frame();
    Frame();
    EXPECT_EQ(animator->GetFloat("Anim_Moving"), -1.0f);
}

TEST_F(AnimationManagerTest, TheDragsReachIsCarriedAndStartsAtNothing) {
    fling->StartFlingCalculation({100, 100, 0});
    EXPECT_EQ(animator->GetFloat("Anim_FlingDrag"), 0.0f);
    fling->UpdateRawVector({0, 1, 1}, {100, 300, 0});
    const float shortDrag = animator->GetFloat("Anim_FlingDrag");
    fling->UpdateRawVector({0, 1, 30}, {100, 900, 0});
    const float longDrag = animator->GetFloat("Anim_FlingDrag");
    EXPECT_GT(shortDrag, 0.0f);
    EXPECT_GT(longDrag, shortDrag);
    EXPECT_LE(longDrag, 1.0f);
    fling->ApplyFling();
    fling->StartFlingCalculation({100, 100, 0});
    EXPECT_EQ(animator->GetFloat("Anim_FlingDrag"), 0.0f);
}

// The body's heading turned at a steady rate, frame by frame, at a steady speed.
class AnimationManagerLeanTest : public PresentationRigTest {
  protected:
    float LeanAfterTurning(float speed, float radiansPerSecond) {
        float heading = 0.0f;
        for (int frame = 0; frame < 20; ++frame) {
            body->SetVelocity({speed * std::sin(heading), 0.0f, speed * std::cos(heading)});
            Frame();
            heading += radiansPerSecond * kFrame;
        }
        return animator->GetFloat("Anim_Lean");
    }
};

TEST_F(AnimationManagerLeanTest, LeansIntoTheTurnAsHardAsItPulls) {
    const float full = animation->fullLeanAcceleration;
    struct Case {
        float speed, turn, lean;
    };
    for (const Case& c :
         {Case{8.0f, 0.0f, 0.0f}, Case{8.0f, 0.5f, 8.0f * 0.5f / full},
          Case{8.0f, -0.5f, -8.0f * 0.5f / full}, Case{8.0f, 5.0f, 1.0f}, Case{0.5f, 2.0f, 0.0f}}) {
        SCOPED_TRACE(std::to_string(c.speed) + " m/s turning " + std::to_string(c.turn));
        EXPECT_NEAR(LeanAfterTurning(c.speed, c.turn), c.lean, 0.05f);
    }
}

TEST_F(AnimationManagerTest, TheSceneMayRenameTheTriggers) {
    animation->flingStartedAnimation = "Skater_Crouch";
    animation->curveLeftAnimation = "Skater_LeanLeft";
    fling->StartFlingCalculation({0, 0, 0});
    Tilt(0.8f);
    Tilt(0.4f);
    EXPECT_EQ(Triggers(), (std::vector<std::string>{"Skater_Crouch", "Skater_LeanLeft"}));
}

}  // namespace
}  // namespace Halbrook::Testing
