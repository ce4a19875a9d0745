#include "presentation/sfx.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "presentation/presentation_rig.h"

namespace Halbrook::Testing {
namespace {

using Names = std::vector<std::string>;

class SFXTest : public PresentationRigTest {
  protected:
    void SetUp() override {
        PresentationRigTest::SetUp();
        FreezeTime();
    }
};

TEST_F(SFXTest, AnAppliedFlingPlaysTheReleaseOnThePlayer) {
    Swipe({100, 100, 0}, {100, 400, 0}, {0, 1, 3});
    EXPECT_EQ(audio.PostedEventNames(), Names{"Play_Swipe_Release"});
    EXPECT_EQ(audio.PostedEvents().front().source, player);
}

// Exactly one fling's cost gives no warning while held (it is not low), but the release is
// refused: the warning says so then, and no release sound plays.
TEST_F(SFXTest, ARefusedReleaseWarnsOnceAndPlaysNoReleaseSound) {
    moveData->currentStamina = constants->staminaPerFling;
    Swipe({100, 100, 0}, {100, 400, 0}, {0, 1, 3});
    EXPECT_EQ(audio.PostedEventNames(), Names{"Play_Stamina_Low"});
}

struct StaminaCase {
    const char* name;
    float stamina;
    bool low;
};

class SFXStaminaTest : public SFXTest, public ::testing::WithParamInterface<StaminaCase> {};

TEST_P(SFXStaminaTest, WarnsAtEveryHoldSampleWhileTheStaminaIsBelowOneFling) {
    moveData->currentStamina = GetParam().stamina;
    // Starting posts no warning and each of the two samples posts one, which gives the pair
    // expected below. The gesture is never released, so no release sound joins the list.
    fling->StartFlingCalculation({100, 100, 0});
    fling->UpdateRawVector({0, 1, 1}, {100, 200, 0});
    fling->UpdateRawVector({0, 1, 2}, {100, 300, 0});
    EXPECT_EQ(sfx->IsStaminaLow(), GetParam().low);
    const Names warnings{"Play_Stamina_Low", "Play_Stamina_Low"};
    EXPECT_EQ(audio.PostedEventNames(), GetParam().low ? warnings : Names{});
}

// One fling costs 10.
INSTANTIATE_TEST_SUITE_P(Stamina, SFXStaminaTest,
                         ::testing::Values(StaminaCase{"Empty", 0.0f, true},
                                           StaminaCase{"JustBelow", 9.5f, true},
                                           StaminaCase{"ExactlyOneFling", 10.0f, false},
                                           StaminaCase{"Full", 100.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SFXTest, FeedsTheSpeedGloballyOnEveryVelocityChangeOnly) {
    // The vertical part counts too: the length of (0, 3, 4) is 5.
    body->SetVelocity({0, 3, 4});
    Frame();
    EXPECT_EQ(audio.LastParameterValue("Skate_Speed"), 5.0f);
    body->SetVelocity({0, 0, 0});
    Frame();
    EXPECT_EQ(audio.LastParameterValue("Skate_Speed"), 0.0f);
    // Taken after the drop to 0 was reported, so the two further frames must add no audio call of
    // any kind.
    const std::size_t calls = audio.Calls().size();
    Frame();
    Frame();
    EXPECT_EQ(audio.Calls().size(), calls) << "a body at rest is not reported again";
}

struct KickCase {
    const char* tag;
    bool kicks;
};

// Built on the rig directly, not on SFXTest, so that fixture's FreezeTime does not apply to the
// run into the box.
class SFXKickTest : public PresentationRigTest, public ::testing::WithParamInterface<KickCase> {};

TEST_P(SFXKickTest, AHitOnAWallOrAnObstacleKicks) {
    RunIntoBox(GetParam().tag);
    EXPECT_EQ(audio.PostedEventNames(), GetParam().kicks ? Names{"Play_WallKick"} : Names{});
    if (GetParam().kicks) {
        EXPECT_EQ(audio.PostedEvents().front().source, player);
    }
}

INSTANTIATE_TEST_SUITE_P(Tags, SFXKickTest,
                         ::testing::Values(KickCase{"Wall", true}, KickCase{"Obstacle", true},
                                           KickCase{"PhysicsDecoration", false},
                                           KickCase{"Untagged", false}),
                         [](const auto& info) { return std::string(info.param.tag); });

TEST_F(SFXTest, KicksEvenWhenTheHitReportsNoContactPoint) {
    GameObject& obstacle = engine.ActiveScene()->CreateObject("Cone");
    obstacle.SetTag("Obstacle");
    // Only the object and its collider are filled in: the kick must not depend on a contact.
    Collision collision;
    collision.gameObject = &obstacle;
    collision.collider = obstacle.AddComponent<BoxCollider>();
    sfx->OnCollisionEnter(collision);
    EXPECT_EQ(audio.PostedEventNames(), Names{"Play_WallKick"});
}

}  // namespace
}  // namespace Halbrook::Testing
