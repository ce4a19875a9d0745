/*
 * Checks the push a conveyor gives to bodies inside its trigger box: its direction, its size for
 * the player and for decorations, and that other tags get none. Each test steps one frame for the
 * bodies to enter and then counts pushes over the frames that follow, so the expected velocities
 * leave that first frame out.
 */
#include "obstacles/conveyor_behaviour.h"

#include <gtest/gtest.h>

#include "obstacle_world.h"
#include "platform/core/quat.h"

namespace Halbrook {
namespace {

// A conveyor at the origin, turned by `yaw` degrees, pushing the player with 10 and other
// bodies with 1 per second of physics time.
class ConveyorTest : public Testing::ObstacleWorld {
  protected:
    ConveyorBehaviour& MakeConveyor(float yaw = 0.0f) {
        GameObject& object = Object("Conveyor", {});
        object.GetTransform().SetRotation(Quat::Euler(0, yaw, 0));
        TriggerBox(object, {20, 4, 20});
        auto* conveyor = object.AddComponent<ConveyorBehaviour>();
        conveyor->speed = 10.0f;
        conveyor->decorationSpeed = 1.0f;
        return *conveyor;
    }
};

struct TurnCase {
    float yaw;
    Vec3 push;
};

class ConveyorTurnTest : public ConveyorTest, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(ConveyorTurnTest, PushesABodyAtRestAlongItsOwnXAxis) {
    MakeConveyor(GetParam().yaw);
    RigidBody& player = Ball("Player", "Player", {0, 0, 0}, 2.0f);
    Frames(1);  // the player enters
    // Each push changes the velocity by 0.2 / 2 = 0.1 m/s, so ten give 1 m/s.
    Frames(10);
    // Ten impulses of 10 * 0.02 on a mass of 2.
    const Vec3 expected = GetParam().push * (10 * 10.0f * 0.02f / 2.0f);
    EXPECT_NEAR((player.Velocity() - expected).Magnitude(), 0.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Turns, ConveyorTurnTest,
                         ::testing::Values(TurnCase{0, {1, 0, 0}}, TurnCase{180, {-1, 0, 0}},
                                           TurnCase{90, {0, 0, -1}}));

// The push is added to the velocity rather than replacing it: x goes from -3 to -2 over five
// frames, and z stays at 4.
TEST_F(ConveyorTest, PushesTheSameWhateverTheBodysVelocity) {
    MakeConveyor();
    RigidBody& player = Ball("Player", "Player", {0, 0, -5});
    player.SetVelocity({-3, 0, 4});
    Frames(1);
    Frames(5);
    EXPECT_NEAR((player.Velocity() - Vec3{-3 + 5 * 10.0f * 0.02f, 0, 4}).Magnitude(), 0.0f, 1e-4f);
}

TEST_F(ConveyorTest, PushesOtherBodiesWithTheirOwnSpeedAndIgnoresTheUntagged) {
    MakeConveyor();
    RigidBody& prop = Ball("Prop", "PhysicsDecoration", {0, 0, 2});
    // The stranger does carry a tag, "Wall", but not one the conveyor pushes.
    RigidBody& stranger = Ball("Stranger", "Wall", {0, 0, -2});
    Frames(1);
    Frames(10);
    EXPECT_NEAR((prop.Velocity() - Vec3{10 * 1.0f * 0.02f, 0, 0}).Magnitude(), 0.0f, 1e-5f);
    EXPECT_EQ(stranger.Velocity(), Vec3::Zero());
}

}  // namespace
}  // namespace Halbrook
