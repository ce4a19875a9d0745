#include "obstacles/cannon_behaviour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "bullet_rig.h"
#include "platform/core/quat.h"

namespace Halbrook {
namespace {

class CannonTest : public Testing::BulletWorld {
  protected:
    CannonTest() {
        // This records sounds, not bullets: an attempt that finds no free bullet still adds an
        // entry.
        audio.SetObserver([this](const AudioCall& call) {
            if (call.name == "Play_CanonLaunch") shots.push_back(Now());
        });
    }

    // A cannon at (0, 1, 30) turned by `yaw`, woken with its settings as a pool's copy is.
    CannonBehaviour& MakeCannon(float secondsBetweenShots, float phaseStart, float yaw = 0.0f) {
        cannonObject = &Dormant("Cannon", {0, 1, 30});
        cannonObject->GetTransform().SetRotation(Quat::Euler(0, yaw, 0));
        auto* cannon = cannonObject->AddComponent<CannonBehaviour>();
        cannon->bulletModel = bullet;
        cannon->secondsBetweenShots = secondsBetweenShots;
        cannon->phaseStart = phaseStart;
        return *cannon;
    }
    void Activate() { cannonObject->SetActive(true); }
    // Runs frames until `count` shots in all (at most 20 s).
    void RunUntilShots(std::size_t count) {
        // `count` is the total since the test began, not a number of further shots. A failed
        // assertion here leaves only this helper, and the calling test goes on.
        for (int frame = 0; frame < 1000 && shots.size() < count; ++frame)
            Frames(1);
        ASSERT_EQ(shots.size(), count);
    }
    std::vector<BulletBehaviour*> Bullets() const {
        return scene().FindComponents<BulletBehaviour>();
    }
    int InFlight() const {
        const auto bullets = Bullets();
        return static_cast<int>(std::count_if(bullets.begin(), bullets.end(),
                                              [](auto* b) { return !b->AvailableToSpawn(); }));
    }

    GameObject* cannonObject = nullptr;
    std::vector<float> shots;
};

TEST_F(CannonTest, MakesItsBulletsOnceWhenItIsCreated) {
    MakeCannon(1, 0).poolSize = 3;
    EXPECT_TRUE(Bullets().empty());
    Activate();
    ASSERT_EQ(Bullets().size(), 3u);
    EXPECT_EQ(InFlight(), 0);

    // Waking the cannon a second time must reuse the three bullets, not add three more.
    cannonObject->SetActive(false);
    cannonObject->SetActive(true);
    Frames(200);
    EXPECT_EQ(Bullets().size(), 3u);
}

struct PhaseCase {
    float phaseStart;
    float firstShot;
};

class CannonPhaseTest : public CannonTest, public ::testing::WithParamInterface<PhaseCase> {};

// With a period of 2 and a phase of 1.5, the first shot is due after 0.5 s. Later counts start
// from 0 and must go past 2, which puts the gaps between 2.02 and 2.04 s at 0.02 s a frame.
TEST_P(CannonPhaseTest, FiresFirstAfterThePeriodLessThePhaseThenEveryPeriodAndAFrame) {
    MakeCannon(2, GetParam().phaseStart);
    Activate();
    RunUntilShots(3);
    // The count starts at the phase and fires once it is past the period.
    EXPECT_GE(shots[0], GetParam().firstShot - 1e-4f);
    EXPECT_LE(shots[0], GetParam().firstShot + 2 * kFrame + 1e-4f);
    for (std::size_t i = 1; i < shots.size(); ++i) {
        EXPECT_GE(shots[i] - shots[i - 1], 2.0f + kFrame - 1e-4f);
        EXPECT_LE(shots[i] - shots[i - 1], 2.0f + 2 * kFrame + 1e-4f);
    }
}

// A phase past the period fires on the first frame.
INSTANTIATE_TEST_SUITE_P(Phases, CannonPhaseTest,
                         ::testing::Values(PhaseCase{1.5f, 0.5f},
                                           PhaseCase{3.0f, Testing::ObstacleWorld::kFrame},
                                           PhaseCase{0.0f, 2.0f}));

// A 2 s period with a 0.5 s charge: the glow is out until half a second before each shot, then
// swells to its full size at the shot, and is out again after it.
TEST_F(CannonTest, TheGlowSwellsOverTheLastChargeTimeBeforeEachShot) {
    CannonBehaviour& cannon = MakeCannon(2, 0);
    GameObject& glow = scene().CreateObject("Charge", cannonObject);
    glow.GetTransform().SetLocalScale({0.4f, 0.4f, 0.4f});
    cannon.chargeGlow = &glow;
    cannon.chargeTime = 0.5f;
    Activate();
    float largestBefore = 0.0f;
    bool outEarly = true;
    while (shots.empty() && Now() < 5.0f) {
        Frames(1);
        if (!shots.empty()) break;
        if (Now() < 1.45f) outEarly = outEarly && !glow.ActiveSelf();
        if (glow.ActiveSelf())
            largestBefore = std::max(largestBefore, glow.GetTransform().LocalScale().x);
    }
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_TRUE(outEarly) << "lit before the last half second";
    EXPECT_GT(largestBefore, 0.3f);
    EXPECT_LE(largestBefore, 0.4f + 1e-5f);
    Frames(1);
    EXPECT_FALSE(glow.ActiveSelf()) << "out again after the shot";
}

// One second has been counted since the first shot when the cannon is switched off. Had that count
// been kept, the next shot would come about 1 s after waking; starting from the phase of 1.5 makes
// it 0.5 s.
TEST_F(CannonTest, EverySpawnStartsTheCountAgainFromThePhase) {
    MakeCannon(2, 1.5f);
    Activate();
    RunUntilShots(1);
    Frames(50);
    cannonObject->SetActive(false);
    cannonObject->SetActive(true);
    const float respawned = Now();
    RunUntilShots(2);
    EXPECT_NEAR(shots[1] - respawned, 0.5f, 3 * kFrame);
}

// Shots come about 1.02 s apart, so the sixth attempt falls a little after 6 s, while all four
// bullets are still within their 10 s.
TEST_F(CannonTest, WithAllBulletsInFlightAShotSoundsLogsAndFiresNothing) {
    MakeCannon(1, 0);  // four bullets of 10 s
    Activate();
    RunUntilShots(4);
    EXPECT_EQ(InFlight(), 4);
    EXPECT_EQ(ErrorCount("No bullet behaviour script on prefab"), 0);

    RunUntilShots(5);
    EXPECT_EQ(InFlight(), 4);
    EXPECT_EQ(ErrorCount("No bullet behaviour script on prefab"), 1);
    // The count starts again: the next attempt comes a period later.
    RunUntilShots(6);
    EXPECT_NEAR(shots[5] - shots[4], 1.0f + kFrame, kFrame + 1e-4f);
    EXPECT_EQ(ErrorCount("No bullet behaviour script on prefab"), 2);
}

struct AimCase {
    float yaw;
    Vec3 flight;
};

class CannonAimTest : public CannonTest, public ::testing::WithParamInterface<AimCase> {};

TEST_P(CannonAimTest, FiresFromItsPositionAlongItsOwnXAxis) {
    // A phase of 3 against a period of 2 fires on the first frame. The ten frames after the shot
    // then carry the bullet 5 * 0.2 = 1 m.
    MakeCannon(2, 3, GetParam().yaw);
    Activate();
    RunUntilShots(1);
    ASSERT_EQ(InFlight(), 1);
    BulletBehaviour* fired = Bullets()[0];
    Frames(10);
    const Vec3 expected = Vec3{0, 1, 30} + GetParam().flight * (5 * 10 * kFrame);
    EXPECT_NEAR((fired->GetGameObject().GetTransform().Position() - expected).Magnitude(), 0.0f,
                1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Turns, CannonAimTest,
                         ::testing::Values(AimCase{0, {1, 0, 0}}, AimCase{180, {-1, 0, 0}},
                                           AimCase{90, {0, 0, -1}}));

// The missing template is logged once on waking; after that each attempt sounds and logs its own
// error.
TEST_F(CannonTest, WithoutABulletTemplateItLogsAndOnlySounds) {
    MakeCannon(1, 0).bulletModel = nullptr;
    Activate();
    EXPECT_EQ(ErrorCount("Bullet Model missing!"), 1);
    RunUntilShots(2);
    EXPECT_EQ(ErrorCount("No bullet behaviour script on prefab"), 2);
    EXPECT_TRUE(Bullets().empty());
}

}  // namespace
}  // namespace Halbrook
