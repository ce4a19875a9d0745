#include "obstacles/robotic_arm_behaviour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "obstacle_world.h"
#include "platform/core/quat.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"

namespace Halbrook {
namespace {

using Strings = std::vector<std::string>;

// Degrees between two yaws, the short way round.
float YawGap(float a, float b) {
    return std::fabs(std::remainder(a - b, 360.0f));
}

// An arm at (0, 0, 50) whose hook hangs 2 m out from the base along the base's starting yaw.
class RoboticArmTest : public Testing::ObstacleWorld {
  protected:
    static constexpr Vec3 kBase{0, 0, 50};
    static constexpr Vec3 kReach{0, 0, 2};

    // Left dormant for the test to finish its settings and wake it.
    RoboticArmBehaviour& MakeArm(float startYaw) {
        piece = &Dormant("ArmPiece", kBase);
        const Quat start = Quat::Euler(0, startYaw, 0);
        base = &Object("Base", kBase, piece);
        base->GetTransform().SetRotation(start);
        hook = &Object("Hook", kBase + start * kReach, piece);
        hook->GetTransform().SetRotation(start);
        sparks = Object("Sparks", kBase, hook).AddComponent<ParticleSystem>();
        sparks->emissionEnabled = false;
        arm = piece->AddComponent<RoboticArmBehaviour>();
        arm->craneBase = base;
        arm->craneHook = hook;
        arm->speed = 90;
        arm->pauseTime = 1;
        arm->angleAmountCheckpoint = 90;
        arm->brakingVFX = sparks;
        audio.SetObserver([this](const AudioCall& call) {
            if (call.kind != AudioCallKind::PostEvent) return;
            EXPECT_EQ(call.source, piece);
            events.push_back(call.name);
            eventTimes.push_back(Now());
        });
        return *arm;
    }
    float HookYaw() const { return hook->GetTransform().Rotation().Yaw(); }
    Vec3 HookPosition() const { return hook->GetTransform().Position(); }

    GameObject* piece = nullptr;
    GameObject* base = nullptr;
    GameObject* hook = nullptr;
    ParticleSystem* sparks = nullptr;
    RoboticArmBehaviour* arm = nullptr;
    Strings events;
    std::vector<float> eventTimes;
};

struct CheckpointCase {
    const char* name;
    bool counterClockwise;
    float startYaw;
    std::vector<float> stops;
    // Where the arm stands on the frame before it reaches its first checkpoint.
    float firstSwingEndsNear;
};

class RoboticArmCheckpointTest : public RoboticArmTest,
                                 public ::testing::WithParamInterface<CheckpointCase> {};

TEST_P(RoboticArmCheckpointTest, StandsThenSwingsFromCheckpointToCheckpoint) {
    const CheckpointCase& c = GetParam();
    MakeArm(c.startYaw).counterClockwise = c.counterClockwise;
    piece->SetActive(true);
    std::vector<float> stops;
    float yawBeforeFirstStop = -1.0f;
    for (int frame = 0; frame < 1000 && stops.size() < c.stops.size(); ++frame) {
        const float before = HookYaw();
        const std::size_t heard = events.size();
        Frames(1);
        if (events.size() == heard || events.back() != "Play_Robot_Arm_Stop") continue;
        if (stops.empty()) yawBeforeFirstStop = before;
        stops.push_back(HookYaw());
        // The hook is carried round the base with the arm.
        EXPECT_NEAR((HookPosition() - (kBase + Quat::Euler(0, HookYaw(), 0) * kReach)).Magnitude(),
                    0.0f, 1e-3f);
    }
    ASSERT_EQ(stops.size(), c.stops.size());
    for (std::size_t i = 0; i < stops.size(); ++i)
        EXPECT_LT(YawGap(stops[i], c.stops[i]), 1e-3f) << "stop " << i << " at " << stops[i];
    EXPECT_LT(YawGap(yawBeforeFirstStop, c.firstSwingEndsNear), 2.0f);

    // Start and stop alternate: a second of standing, then about a second of turning.
    for (std::size_t i = 0; i < events.size(); ++i)
        EXPECT_EQ(events[i], i % 2 == 0 ? "Play_Robot_Arm_Start" : "Play_Robot_Arm_Stop") << i;
    EXPECT_NEAR(eventTimes[0], 1.0f, 2 * kFrame + 1e-4f);
    for (std::size_t i = 0; i + 1 < eventTimes.size(); ++i)
        EXPECT_NEAR(eventTimes[i + 1] - eventTimes[i], 1.0f, 2 * kFrame + 1e-4f) << i;
}

INSTANTIATE_TEST_SUITE_P(
    Senses, RoboticArmCheckpointTest,
    ::testing::Values(CheckpointCase{"ClockwiseFrom0", false, 0, {90, 180, 270, 0}, 90},
                      CheckpointCase{"AnticlockwiseFrom0", true, 0, {270, 180, 90, 0}, 270},
                      CheckpointCase{"ClockwiseFrom10", false, 10, {100, 190, 280, 10}, 100},
                      // Swings 90 degrees to about 280, then snaps onto the multiple of 90.
                      CheckpointCase{"AnticlockwiseFrom10", true, 10, {270, 180, 90, 0}, 280}),
    [](const auto& info) { return std::string(info.param.name); });

// The arc on the ground starts at the claw's reach where the boom points and ends where the
// boom will stand at its next stop, either way round and from any starting yaw.
TEST_P(RoboticArmCheckpointTest, TheSweepArcEndsWhereTheArmStopsNext) {
    const CheckpointCase& c = GetParam();
    RoboticArmBehaviour& made = MakeArm(c.startYaw);
    made.counterClockwise = c.counterClockwise;
    made.sweepArc = Object("SweepArc", kBase, piece).AddComponent<LineRenderer>();
    made.sweepReach = 3.0f;
    piece->SetActive(true);
    const auto tip = [&] {
        const Vec3 at = kBase + Quat::Euler(0, HookYaw(), 0) * Vec3{0, 0, 3};
        return Vec3{at.x, made.arcHeight, at.z};
    };
    int stops = 0;
    for (int frame = 0; frame < 1000 && stops < 4; ++frame) {
        Frames(1);
        ASSERT_GE(made.sweepArc->points.size(), 2u);
        EXPECT_LT(Vec3::Distance(made.sweepArc->points.front(), tip()), 1e-3f) << frame;
        const Vec3 end = made.sweepArc->points.back();
        const std::size_t heard = events.size();
        for (int more = 0; more < 100 && events.size() == heard; ++more)
            Frames(1);
        if (events.back() != "Play_Robot_Arm_Stop") continue;
        ++stops;
        EXPECT_LT(Vec3::Distance(end, tip()), 1e-2f) << "stop " << stops;
    }
    EXPECT_EQ(stops, 4);
}

// A standing arm keeps the arc it drew; put somewhere new while it stands (as a pool places a
// piece), it draws the arc again where it now stands.
TEST_F(RoboticArmTest, TheSweepArcOfAStandingArmFollowsItsPieceToANewPlace) {
    RoboticArmBehaviour& made = MakeArm(0);
    made.pauseTime = 60.0f;
    made.sweepArc = Object("SweepArc", kBase, piece).AddComponent<LineRenderer>();
    piece->SetActive(true);
    Frames(2);
    ASSERT_GE(made.sweepArc->points.size(), 2u);
    const Vec3 before = made.sweepArc->points.front();
    const Vec3 step{3, 0, 40};
    piece->GetTransform().SetPosition(kBase + step);
    Frames(1);
    EXPECT_LT(Vec3::Distance(made.sweepArc->points.front(), before + step), 1e-3f);
}

TEST_F(RoboticArmTest, AHookOnTheBasesPositionOnlyTurns) {
    MakeArm(0);
    hook->GetTransform().SetPosition(kBase);
    piece->SetActive(true);
    Frames(120);
    EXPECT_GT(HookYaw(), 1.0f);
    EXPECT_NEAR((HookPosition() - kBase).Magnitude(), 0.0f, 1e-4f);
}

class RoboticArmHalfTurnTest : public RoboticArmTest,
                               public ::testing::WithParamInterface<float> {};

// The long arm's swing: half a turn anticlockwise at 60 degrees a second. Its steps add up
// with rounding, so a swing can end a hair short of 180; the arm stops there, on the multiple,
// and never jumps back half a turn in one frame (it did at 50 frames a second, and so swept
// only the left half of the course).
TEST_P(RoboticArmHalfTurnTest, AnAnticlockwiseArmNeverJumpsAcrossTheHalfItHasStillToSweep) {
    const float frame = GetParam();
    MakeArm(0).counterClockwise = true;
    arm->speed = 60;
    arm->pauseTime = 0.5f;
    arm->angleAmountCheckpoint = 180;
    piece->SetActive(true);
    std::vector<float> stops;
    float largestTurn = 0.0f;
    for (int f = 0; f < 3000 && stops.size() < 4; ++f) {
        const float before = HookYaw();
        const std::size_t heard = events.size();
        Frames(1, frame);
        largestTurn = std::max(largestTurn, YawGap(HookYaw(), before));
        if (events.size() > heard && events.back() == "Play_Robot_Arm_Stop")
            stops.push_back(HookYaw());
    }
    ASSERT_EQ(stops.size(), 4u);
    for (std::size_t i = 0; i < stops.size(); ++i)
        EXPECT_LT(YawGap(stops[i], i % 2 == 0 ? 180.0f : 0.0f), 1e-2f) << "stop " << i;
    EXPECT_LE(largestTurn, 60.0f * frame + 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, RoboticArmHalfTurnTest,
                         ::testing::Values(0.02f, 1.0f / 60.0f, 1.0f / 144.0f),
                         [](const auto& info) {
                             return std::to_string(std::lround(1.0f / info.param)) + "fps";
                         });

class RoboticArmBrakingTest : public RoboticArmTest, public ::testing::WithParamInterface<bool> {};

// Quarter-second frames at 20 degrees a second turn the arm by exactly 5 degrees a frame, and
// without a pause it swings on through every checkpoint.
TEST_P(RoboticArmBrakingTest, BrakesStrictlyInsideTheBandPastTheLastMultiple) {
    MakeArm(0).counterClockwise = GetParam();
    arm->speed = 20;
    arm->pauseTime = 0;
    piece->SetActive(true);
    std::vector<int> braking;
    for (int frame = 0; frame < 72; ++frame) {
        const int yawBefore = static_cast<int>(std::lround(HookYaw())) % 360;
        Frames(1, 0.25f);
        const int pastMultiple = yawBefore % 90;
        EXPECT_EQ(sparks->emissionEnabled, pastMultiple > 60 && pastMultiple < 80)
            << "yaw " << yawBefore;
        if (sparks->emissionEnabled) braking.push_back(pastMultiple);
    }
    EXPECT_EQ(braking.size(), 4u * 3u);
    // Never paused, it never posts the start sound.
    EXPECT_EQ(events, Strings(4, "Play_Robot_Arm_Stop"));
}

INSTANTIATE_TEST_SUITE_P(Senses, RoboticArmBrakingTest, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "Anticlockwise" : "Clockwise");
});

TEST_F(RoboticArmTest, WithoutACheckpointAngleItStandsAndSaysWhy) {
    MakeArm(0).angleAmountCheckpoint = 0;
    piece->SetActive(true);
    Frames(100);
    EXPECT_LT(YawGap(HookYaw(), 0), 1e-4f);
    EXPECT_GT(ErrorCount("angleAmountCheckpoint must be above 0"), 0);
}

}  // namespace
}  // namespace Halbrook
