/*
 * Checks how flings and curves change the body's velocity, and what a reset or a revive leaves
 * alone. Each test puts the body in a known state, calls the controller directly and reads the
 * body back. No test here runs a frame after setup, so the hand-set frame duration stays in force
 * and nothing but the calls moves the body.
 */
#include "player/physics_controller.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "player/player_rig.h"

namespace Halbrook::Testing {
namespace {

class PhysicsControllerTest : public PlayerRigTest {
  protected:
    // The rig's setup runs a frame of its own, so time is frozen and the duration set only after
    // it.
    void SetUp() override {
        PlayerRigTest::SetUp();
        FreezeTime();
        // The turn rate reads the frame's duration; with time frozen it is whatever we say.
        engine.GetTime().deltaTime = 0.1f;
    }
};

struct FlingCase {
    float mass;
    Vec3 velocity;
    Vec3 change;
};

class PhysicsControllerFlingTest : public PhysicsControllerTest,
                                   public ::testing::WithParamInterface<FlingCase> {};

// A force divided by the mass would fail here: with mass 0.25 the change {-3, 2, 4} would arrive
// as {-12, 8, 16}. The expected value is the same float addition, so an exact comparison is fair.
TEST_P(PhysicsControllerFlingTest, AFlingAddsExactlyItsVectorWhateverTheMass) {
    body->mass = GetParam().mass;
    body->SetVelocity(GetParam().velocity);
    controller->ApplyFlingForce(GetParam().change);
    ExpectExactly(body->Velocity(), GetParam().velocity + GetParam().change);
}

INSTANTIATE_TEST_SUITE_P(
    Masses, PhysicsControllerFlingTest,
    ::testing::Values(FlingCase{1.0f, {0.0f, 0.0f, 0.0f}, {0.5f, 2.0f, 9.0f}},
                      FlingCase{0.25f, {1.0f, 0.0f, 6.0f}, {-3.0f, 2.0f, 4.0f}},
                      FlingCase{80.0f, {1.5f, -1.0f, 6.0f}, {0.5f, 2.0f, -4.0f}}));

// The angle of v away from +z towards +x, in radians.
float Heading(Vec3 v) {
    // With x first, +z is angle 0 and +x is a quarter turn. {1, 0, 10} gives about 0.0997.
    return std::atan2(v.x, v.z);
}

struct TurnCase {
    const char* name;
    Vec3 velocity;
    Vec3 input;
    // Radians towards +x the velocity should turn; 0 means: left exactly as it was.
    float turn;
};

class PhysicsControllerCurveTest : public PhysicsControllerTest,
                                   public ::testing::WithParamInterface<TurnCase> {};

TEST_P(PhysicsControllerCurveTest, TurnsTheVelocityWithoutChangingItsSpeed) {
    const TurnCase& c = GetParam();
    body->SetVelocity(c.velocity);
    controller->ApplyCurveForce(c.input);
    const Vec3 after = body->Velocity();
    // Cases without a turn are compared bit for bit, because even a rotation by a zero angle could
    // round the velocity.
    if (c.turn == 0.0f) {
        ExpectExactly(after, c.velocity);
        return;
    }
    EXPECT_NEAR(after.Magnitude(), c.velocity.Magnitude(), 1e-5f);
    // The turning cases all head close to +z, so the difference of two headings can't wrap around
    // at half a turn. "Left" goes from about 0.0997 to 0.0797, which is -0.02.
    EXPECT_NEAR(Heading(after) - Heading(c.velocity), c.turn, 1e-6f);
    EXPECT_EQ(after.y, 0.0f) << "a horizontal velocity stays horizontal";
}

// minVelocityForCurve is 1, curveToRadiansFactor 0.05, the frame 0.1 s: 0.005 rad per unit.
INSTANTIATE_TEST_SUITE_P(
    Cases, PhysicsControllerCurveTest,
    ::testing::Values(
        // Velocities that a rotation by nothing would still round.
        TurnCase{"ZeroInput", {-3.0f, 0.0f, 1.1f}, {0.0f, 0.0f, 0.0f}, 0.0f},
        TurnCase{"ZeroXWithOtherAxes", {-3.0f, 0.0f, 1.63f}, {0.0f, 4.0f, -7.0f}, 0.0f},
        TurnCase{"ForwardAtTheMinimum", {0.5f, 0.0f, 1.0f}, {3.0f, 0.0f, 0.0f}, 0.0f},
        TurnCase{"ForwardBelowTheMinimum", {0.0f, 0.0f, 0.5f}, {-3.0f, 0.0f, 0.0f}, 0.0f},
        TurnCase{"Backwards", {0.0f, 0.0f, -8.0f}, {3.0f, 0.0f, 0.0f}, 0.0f},
        TurnCase{"Right", {0.0f, 0.0f, 10.0f}, {2.0f, 0.0f, 0.0f}, 0.01f},
        TurnCase{"Left", {1.0f, 0.0f, 10.0f}, {-4.0f, 0.0f, 0.0f}, -0.02f},
        TurnCase{"OnlyXCounts", {0.0f, 0.0f, 10.0f}, {2.0f, 9.0f, -9.0f}, 0.01f}),
    [](const ::testing::TestParamInfo<TurnCase>& info) { return info.param.name; });

TEST_F(PhysicsControllerTest, AVelocityWithAVerticalPartKeepsItsLength) {
    const Vec3 before{0.0f, 3.0f, 10.0f};
    body->SetVelocity(before);
    controller->ApplyCurveForce({2.0f, 0.0f, 0.0f});
    const Vec3 after = body->Velocity();
    EXPECT_NEAR(after.Magnitude(), before.Magnitude(), 1e-5f);
    EXPECT_GT(after.x, 0.0f);
    // Angle() returns degrees, hence the factor pi / 180. Heading() would not do here: it ignores
    // y and would see about 0.0104 instead of 0.01, outside the tolerance.
    EXPECT_NEAR(Vec3::Angle(before, after) * 0.017453292f, 0.01f, 1e-5f)
        << "turned by the turn angle in the plane of the velocity and +x";
}

TEST_F(PhysicsControllerTest, AContinuousCurveStopsOnceTheForwardVelocityFallsToTheMinimum) {
    constants->minVelocityForCurve = 6.0f;
    body->SetVelocity({0.0f, 0.0f, 10.0f});
    const float perCall = 5.0f * 0.05f * 0.1f;  // 0.025 rad
    std::vector<Vec3> velocities;
    for (int call = 0; call < 200; ++call) {
        controller->ApplyCurveForce({5.0f, 0.0f, 0.0f});
        velocities.push_back(body->Velocity());
    }
    for (const Vec3& v : velocities)
        EXPECT_NEAR(v.Magnitude(), 10.0f, 1e-4f);

    // The turn goes on while the forward velocity is above the minimum, then stops for good.
    std::size_t turning = 0;
    // Ends at the index of the first velocity whose forward part is at or below the minimum.
    while (turning < velocities.size() && velocities[turning].z > 6.0f)
        ++turning;
    // Must be an ASSERT, since velocities[turning] is read below and would be out of range if the
    // turn never stopped.
    ASSERT_LT(turning, velocities.size()) << "the forward velocity reached the minimum";
    const float stopAngle = std::acos(6.0f / 10.0f);
    // Forward speed is 10 * cos(angle), so it reaches 6 at acos(0.6), about 0.927 rad. That takes
    // 37.09 calls of 0.025 rad, so call 38 is the first to pass it, and its velocity has index 37.
    EXPECT_EQ(turning, static_cast<std::size_t>(std::ceil(stopAngle / perCall)) - 1);
    // One call lowers the forward part by at most 10 * 0.025 = 0.25, so the first value past the
    // minimum is still above 5.75.
    EXPECT_GT(velocities[turning].z, 6.0f - 10.0f * perCall);
    // Compared exactly, so that a blocked call may not even round the velocity.
    for (std::size_t i = turning + 1; i < velocities.size(); ++i) {
        ExpectExactly(velocities[i], velocities[turning]);
    }

    // Once the forward velocity is above the minimum again, the tilt acts again.
    body->SetVelocity({velocities[turning].x, 0.0f, 7.0f});
    controller->ApplyCurveForce({5.0f, 0.0f, 0.0f});
    EXPECT_GT(body->Velocity().x, velocities[turning].x);
}

TEST_F(PhysicsControllerTest, ATurnLandsExactlyOnTheSideWhenItWouldOvershoot) {
    // With the rig's minimum of 1, a forward speed of 0.01 would block the curve and leave nothing
    // to test.
    constants->minVelocityForCurve = -1.0f;
    body->SetVelocity({0.0f, 0.0f, 0.01f});
    // The plain turn would be 1000 * 0.05 * 0.1 = 5 rad, far more than the quarter turn to +x, so
    // the velocity has to end on +x with its length of 0.01 kept.
    controller->ApplyCurveForce({1000.0f, 0.0f, 0.0f});
    const Vec3 after = body->Velocity();
    EXPECT_NEAR(after.x, 0.01f, 1e-7f);
    EXPECT_NEAR(after.z, 0.0f, 1e-7f);
}

TEST_F(PhysicsControllerTest, ResetPositionMovesThePlayerButDoesNotStopIt) {
    Transform& player = controller->GetGameObject().GetTransform();
    player.SetPosition({4.0f, 0.5f, 90.0f});
    body->SetVelocity({1.0f, 0.0f, 8.0f});
    controller->ResetPosition();
    ExpectExactly(player.Position(), startPosition);
    ExpectExactly(body->Velocity(), {1.0f, 0.0f, 8.0f});

    // The body is still moving at this point, so the zero velocity below is the work of
    // ResetPlayer().
    controller->ResetPlayer();
    ExpectExactly(body->Velocity(), Vec3::Zero());
}

TEST_F(PhysicsControllerTest, AReviveLeavesPositionAndVelocityAlone) {
    Transform& player = controller->GetGameObject().GetTransform();
    // Differs from the start position in x and z, so a revive that also reset the player would
    // show.
    player.SetPosition({4.0f, 0.5f, 90.0f});
    body->SetVelocity({1.0f, 0.0f, 8.0f});
    controller->RevivePlayer();
    ExpectExactly(player.Position(), {4.0f, 0.5f, 90.0f});
    ExpectExactly(body->Velocity(), {1.0f, 0.0f, 8.0f});
}

}  // namespace
}  // namespace Halbrook::Testing
