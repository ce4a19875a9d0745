/*
 * Drives rigid bodies through a PhysicsScene and compares their velocities, positions and collider
 * ownership with values worked out by hand. Each test builds objects, attaches bodies and
 * colliders, and advances the world in whole steps of 0.02 seconds. What is changed between steps,
 * such as a force, a transform or a parent, takes its effect in the next step, so checks tend to
 * sit on both sides of a Steps call. Two parameterized suites run one body over a table of force
 * modes and a table of frozen axes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "physics_test_support.h"
#include "platform/scene/scene.h"

namespace Halbrook {
namespace {

using Testing::PhysicsScene;

// Compares axis by axis, so a failure shows which component is off, and lets the test go on. The
// tolerance is absolute; checks on values that build up rounding over several steps pass a wider
// one.
void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-6f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Force and Acceleration rows leave atOnce at zero because these modes wait for the step; for
// Impulse and VelocityChange both velocities are equal because the step has nothing left to add.
struct ForceCase {
    ForceMode mode;
    float mass;
    Vec3 atOnce;        // velocity straight after AddForce
    Vec3 afterOneStep;  // velocity after the next physics step
};

class ForceModeTest : public ::testing::TestWithParam<ForceCase> {};

TEST_P(ForceModeTest, ChangesVelocityByTheModesRule) {
    const ForceCase& c = GetParam();
    PhysicsScene scene;
    GameObject& ball = scene.Object("Ball", {0, 5, 0});
    scene.Sphere(ball, 0.5f);
    RigidBody& body = scene.Body(ball, c.mass);
    scene.Steps(1);  // the body is in the world now

    body.AddForce({2, 0, -4}, c.mode);
    ExpectNear(body.Velocity(), c.atOnce);
    scene.Steps(1);
    ExpectNear(body.Velocity(), c.afterOneStep);
    scene.Steps(1);  // forces act over one step only
    // A force that stayed in place would act again here and give 0.08 on x in the first row
    // instead of 0.04.
    ExpectNear(body.Velocity(), c.afterOneStep);
}

// Mass 4 is what separates the modes. Force gives 2 / 4 * 0.02 = 0.01 on x and Acceleration 2 *
// 0.02 = 0.04; Impulse gives 2 / 4 = 0.5 and VelocityChange the full 2. At mass 1 each pair looks
// the same.
INSTANTIATE_TEST_SUITE_P(
    Modes, ForceModeTest,
    ::testing::Values(ForceCase{ForceMode::Force, 1.0f, {}, {0.04f, 0, -0.08f}},
                      ForceCase{ForceMode::Force, 4.0f, {}, {0.01f, 0, -0.02f}},
                      ForceCase{ForceMode::Acceleration, 1.0f, {}, {0.04f, 0, -0.08f}},
                      ForceCase{ForceMode::Acceleration, 4.0f, {}, {0.04f, 0, -0.08f}},
                      ForceCase{ForceMode::Impulse, 1.0f, {2, 0, -4}, {2, 0, -4}},
                      ForceCase{ForceMode::Impulse, 4.0f, {0.5f, 0, -1}, {0.5f, 0, -1}},
                      ForceCase{ForceMode::VelocityChange, 1.0f, {2, 0, -4}, {2, 0, -4}},
                      ForceCase{ForceMode::VelocityChange, 4.0f, {2, 0, -4}, {2, 0, -4}}));

TEST(RigidBodyTest, ForcesAddedBeforeTheBodyEntersActInItsFirstStep) {
    PhysicsScene scene;
    GameObject& ball = scene.Object("Ball", {});
    RigidBody& body = scene.Body(ball, 2.0f);
    body.AddForce({0, 0, 10}, ForceMode::Force);
    body.AddForce({0, 0, 3}, ForceMode::Impulse);
    // The impulse counts at once, 3 / 2 = 1.5, even though no step has run. The force waits for
    // the first step and then adds 10 / 2 * 0.02 = 0.1.
    ExpectNear(body.Velocity(), {0, 0, 1.5f});
    scene.Steps(1);
    ExpectNear(body.Velocity(), {0, 0, 1.6f});
}

TEST(RigidBodyTest, VelocitySetWhileInactiveIsKeptAndLeavingBringsTheBodyToRest) {
    PhysicsScene scene;
    GameObject& ball = scene.Object("Ball", {});
    scene.Sphere(ball, 0.5f);
    RigidBody& body = scene.Body(ball);
    body.SetVelocity({0, 0, 3});
    scene.Steps(1);
    ExpectNear(body.Velocity(), {0, 0, 3});
    // One step at speed 3 covers 3 * 0.02 = 0.06.
    ExpectNear(ball.GetTransform().Position(), {0, 0, 0.06f}, 1e-5f);

    ball.SetActive(false);
    ExpectNear(body.Velocity(), {});
    // Set after the deactivation, which has just zeroed the velocity, so this is the value that
    // must survive until the object is active again; the old 3 on z must not come back.
    body.SetVelocity({1, 0, 0});
    scene.Steps(3);
    ExpectNear(ball.GetTransform().Position(), {0, 0, 0.06f}, 1e-5f);
    ball.SetActive(true);
    scene.Steps(1);
    ExpectNear(body.Velocity(), {1, 0, 0});
    // Only the one step since the activation counts: 1 * 0.02 on x. The three inactive steps would
    // have made it 0.08.
    ExpectNear(ball.GetTransform().Position(), {0.02f, 0, 0.06f}, 1e-5f);
}

TEST(RigidBodyTest, GravityPullsOnlyBodiesThatUseIt) {
    PhysicsScene scene;
    GameObject& falling = scene.Object("Falling", {0, 10, 0});
    RigidBody& fallingBody = scene.Body(falling, 3.0f, true);
    GameObject& floating = scene.Object("Floating", {5, 10, 0});
    RigidBody& floatingBody = scene.Body(floating, 3.0f, false);
    scene.Steps(50);  // one second

    ExpectNear(fallingBody.Velocity(), {0, -9.81f, 0}, 1e-4f);
    // Each step adds g * dt to the velocity, then moves by the new velocity.
    const float fallen = 9.81f * 0.02f * 0.02f * (50 * 51 / 2);
    // The steps 1 to 50 sum to 50 * 51 / 2 = 1275, so the fall is 9.81 * 0.0004 * 1275, about
    // 5.003, and y ends near 4.997. The continuous formula, half of g times t squared, gives 4.905
    // and would miss the tolerance.
    EXPECT_NEAR(falling.GetTransform().Position().y, 10.0f - fallen, 1e-3f);
    ExpectNear(floatingBody.Velocity(), {});
    ExpectNear(floating.GetTransform().Position(), {5, 10, 0});
}

TEST(RigidBodyTest, DragTakesTheSameShareOfVelocityEachStep) {
    PhysicsScene scene;
    GameObject& ball = scene.Object("Ball", {});
    RigidBody& body = scene.Body(ball);
    body.drag = 2.0f;  // above 1: Bullet's own damping would stop the body dead
    body.angularDrag = 5.0f;
    body.SetVelocity({10, 0, 0});
    body.SetAngularVelocity({0, 4, 0});
    scene.Steps(10);
    // Each step divides the velocity by 1 + drag * dt, here 1 + 2 * 0.02 = 1.04, so ten steps
    // leave about 6.76 of 10. Division slows the body without stopping or reversing it, however
    // large the drag.
    ExpectNear(body.Velocity(), {10.0f / std::pow(1.04f, 10.0f), 0, 0}, 1e-4f);
    // The spin follows the same rule with its own drag: 1 + 5 * 0.02 = 1.1 a step.
    ExpectNear(body.AngularVelocity(), {0, 4.0f / std::pow(1.1f, 10.0f), 0}, 1e-4f);
}

// The flag all goes to freezeRotation and the others to the switches of single axes; kept is what
// must remain of the angular velocity {1, 2, 3}.
struct FreezeCase {
    bool all, x, y, z;
    Vec3 kept;
};

class FreezeRotationTest : public ::testing::TestWithParam<FreezeCase> {};

TEST_P(FreezeRotationTest, FrozenAxesDoNotTurn) {
    const FreezeCase& c = GetParam();
    PhysicsScene scene;
    GameObject& box = scene.Object("Box", {});
    // A cube has equal moments of inertia on its three axes, so free spin about two of them stays
    // constant and the kept values still hold after five steps.
    scene.Box(box, {1, 1, 1});
    RigidBody& body = scene.Body(box);
    body.freezeRotation = c.all;
    body.freezeRotationX = c.x;
    body.freezeRotationY = c.y;
    body.freezeRotationZ = c.z;
    body.SetAngularVelocity({1, 2, 3});
    scene.Steps(5);
    ExpectNear(body.AngularVelocity(), c.kept, 1e-3f);
    // Only the rows that freeze all three axes can be held to the identity rotation; in the others
    // the box has turned.
    if (c.kept == Vec3()) {
        EXPECT_TRUE(box.GetTransform().Rotation() == Quat::Identity());
    }
}

INSTANTIATE_TEST_SUITE_P(Axes, FreezeRotationTest,
                         ::testing::Values(FreezeCase{true, false, false, false, {}},
                                           FreezeCase{false, true, true, true, {}},
                                           FreezeCase{false, false, true, false, {1, 0, 3}},
                                           FreezeCase{false, true, false, true, {0, 2, 0}}));

TEST(RigidBodyTest, AKinematicBodyFollowsItsTransformAndNotItsVelocity) {
    PhysicsScene scene;
    GameObject& arm = scene.Object("Arm", {0, 0, 0});
    BoxCollider& box = scene.Box(arm, {1, 1, 1});
    RigidBody& body = scene.Body(arm);
    body.isKinematic = true;
    body.SetVelocity({5, 0, 0});
    // Both this and the velocity above would move a dynamic body; over five steps, speed 5 alone
    // would carry it 0.5 along x.
    body.AddForce({0, 100, 0}, ForceMode::VelocityChange);
    scene.Steps(5);
    ExpectNear(arm.GetTransform().Position(), {});

    arm.GetTransform().SetPosition({0, 0, 10});
    // No step has run since the move, so the query itself has to see the collider at its new place
    // and no longer at the old one.
    EXPECT_TRUE(scene.World().OverlapSphere({0, 0, 0}, 0.2f).empty());
    EXPECT_EQ(scene.World().OverlapSphere({0, 0, 10}, 0.2f), std::vector<Collider*>{&box});
    // This step takes in the jump to z = 10. Without it, the next step would measure a move of
    // 10.1 instead of 0.1.
    scene.Steps(1);
    // Bullet gives the mover the velocity of its move over the step, so that it carries what
    // rests on it.
    arm.GetTransform().SetPosition({0, 0, 10.1f});
    scene.Steps(1);
    // A move of 0.1 in 0.02 seconds is a speed of 5.
    ExpectNear(body.Velocity(), {0, 0, 5}, 1e-3f);
    scene.Steps(1);
    scene.Steps(1);
    ExpectNear(body.Velocity(), {}, 1e-3f);
}

// A collider rides with the nearest body above it, whatever changed the hierarchy since it was
// placed: a move to another body's object, to the scene's root, under an object that gains a
// body, and a body that leaves.
TEST(RigidBodyTest, ACollidersBodyFollowsTheHierarchyAsItChanges) {
    PhysicsScene scene;
    // The carts are kinematic, so they stay where they are put and only the hierarchy decides
    // which body a collider gets.
    auto cart = [&scene](const char* name, Vec3 position) -> RigidBody& {
        RigidBody& body = scene.Body(scene.Object(name, position));
        body.isKinematic = true;
        return body;
    };
    RigidBody& first = cart("First", {0, 0, 0});
    RigidBody& second = cart("Second", {5, 0, 0});
    GameObject& sensor = scene.Object("Sensor", {0, 0, 0}, &first.GetGameObject());
    BoxCollider& sensed = scene.Box(sensor, {1, 1, 1}, true);
    GameObject& panel = scene.Object("Panel", {0, 1, 0}, &first.GetGameObject());
    BoxCollider& solid = scene.Box(panel, {1, 0.1f, 1});
    // Moves both children a little before the step, so that each round has a trigger and a solid
    // collider to place anew.
    auto nudgeAndStep = [&] {
        for (GameObject* object : {&sensor, &panel})
            object->GetTransform().SetLocalPosition(object->GetTransform().LocalPosition() +
                                                    Vec3{0, 0, 0.1f});
        scene.Steps(1);
    };
    nudgeAndStep();
    nudgeAndStep();
    EXPECT_EQ(sensed.AttachedRigidBody(), &first);
    EXPECT_EQ(solid.AttachedRigidBody(), &first);

    sensor.SetParent(&second.GetGameObject());
    panel.SetParent(&second.GetGameObject());
    nudgeAndStep();
    EXPECT_EQ(sensed.AttachedRigidBody(), &second);
    EXPECT_EQ(solid.AttachedRigidBody(), &second);

    // Holder has no body and no parent, so the sensor now has no body above it. The panel stays
    // with the second cart.
    GameObject& holder = scene.Object("Holder", {0, 0, 0});
    sensor.SetParent(&holder);
    nudgeAndStep();
    nudgeAndStep();
    EXPECT_EQ(sensed.AttachedRigidBody(), nullptr);

    // The body arrives on the parent after the sensor was placed, and the sensor has to find it
    // although its own parent did not change.
    RigidBody& late = scene.Body(holder);
    late.isKinematic = true;
    nudgeAndStep();
    EXPECT_EQ(sensed.AttachedRigidBody(), &late);

    late.SetEnabled(false);
    nudgeAndStep();
    EXPECT_EQ(sensed.AttachedRigidBody(), nullptr);
}

TEST(RigidBodyTest, SettingADynamicBodysTransformTeleportsIt) {
    PhysicsScene scene;
    GameObject& player = scene.Object("Player", {0, 0, 0});
    scene.Sphere(player, 0.5f);
    RigidBody& body = scene.Body(player);
    body.SetVelocity({0, 0, 5});
    scene.Steps(10);
    ExpectNear(player.GetTransform().Position(), {0, 0, 1}, 1e-4f);

    player.GetTransform().SetPosition({3, 0, 0});  // a level reset
    scene.Steps(1);
    // The body goes on from the new position with its old velocity: 5 * 0.02 = 0.1 past z = 0.
    ExpectNear(player.GetTransform().Position(), {3, 0, 0.1f}, 1e-4f);
    ExpectNear(body.Velocity(), {0, 0, 5});
}

TEST(RigidBodyTest, CopiesOfATemplateMoveApartAndTheTemplateStaysOutOfTheWorld) {
    PhysicsScene scene;
    GameObject& bullet = scene.GetScene().CreateTemplate("Bullet");
    bullet.GetTransform().SetPosition({0, 0, 0});
    SphereCollider* templateCollider = bullet.AddComponent<SphereCollider>();
    // The component is added directly and not through scene.Body, so gravity has to be switched
    // off here for the copies to keep y = 0.
    bullet.AddComponent<RigidBody>()->useGravity = false;

    GameObject& first = scene.GetScene().Instantiate(bullet);
    GameObject& second = scene.GetScene().Instantiate(bullet);
    first.GetTransform().SetPosition({-5, 0, 0});
    second.GetTransform().SetPosition({5, 0, 0});
    first.GetComponent<RigidBody>()->SetVelocity({0, 0, 1});
    second.GetComponent<RigidBody>()->SetVelocity({0, 0, -1});
    scene.Steps(10);

    ExpectNear(first.GetTransform().Position(), {-5, 0, 0.2f}, 1e-4f);
    ExpectNear(second.GetTransform().Position(), {5, 0, -0.2f}, 1e-4f);
    ExpectNear(bullet.GetTransform().Position(), {});
    EXPECT_EQ(templateCollider->GetImpl(), nullptr);
    // The template sits at the origin, inside this sphere, while the copies are 5 away on either
    // side; a hit could only come from the template.
    EXPECT_TRUE(scene.World().OverlapSphere({0, 0, 0}, 1.0f).empty());

    GameObject& third = scene.GetScene().Instantiate(first);  // a copy of a live object
    // A copy needs an implementation object of its own, or the two colliders would share one place
    // in the world.
    EXPECT_NE(third.GetComponent<SphereCollider>()->GetImpl(),
              first.GetComponent<SphereCollider>()->GetImpl());
    // Velocity is not part of what is copied: first is moving at 1 along z, yet third starts at
    // rest.
    ExpectNear(third.GetComponent<RigidBody>()->Velocity(), {});
    third.GetTransform().SetPosition({0, 0, 20});
    scene.Steps(1);
    ExpectNear(third.GetTransform().Position(), {0, 0, 20});
    ExpectNear(first.GetTransform().Position(), {-5, 0, 0.22f}, 1e-4f);
}

}  // namespace
}  // namespace Halbrook
