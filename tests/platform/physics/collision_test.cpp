/*
 * Drops and throws bodies in small scenes and checks who is told about a contact, what the report
 * holds and where the bodies end up. Each test builds a fresh PhysicsScene, attaches listeners,
 * runs fixed steps and then compares the scene's shared journal as a whole, so an extra, missing
 * or reordered report fails it. Listeners also keep the Collision itself, for the checks on
 * contact points and velocities. Objects without a listener still collide but leave no line of
 * their own.
 */
#include <gtest/gtest.h>

#include "physics_test_support.h"
#include "platform/scene/scene.h"

namespace Halbrook {
namespace {

using Strings = std::vector<std::string>;
using Testing::ContactJournal;
using Testing::PhysicsScene;

// A 20 x 1 x 20 floor whose top is at y = 0.
GameObject& Floor(PhysicsScene& scene) {
    // The box is centred on its object, so half its height of 1 puts the top at 0.
    GameObject& floor = scene.Object("Floor", {0, -0.5f, 0});
    scene.Box(floor, {20, 1, 20});
    return floor;
}

TEST(CollisionTest, ABallLandingOnTheFloorReportsOneCollisionWithContactPoints) {
    PhysicsScene scene;
    GameObject& floor = Floor(scene);
    ContactJournal& floorJournal = scene.Listen(floor);
    GameObject& ball = scene.Object("Ball", {0, 2, 0});
    SphereCollider& sphere = scene.Sphere(ball, 0.5f);
    RigidBody& body = scene.Body(ball, 1.0f, true);
    ContactJournal& ballJournal = scene.Listen(ball);
    // Two seconds of 0.02 s steps, enough to fall and then lie still. Resting contact must not add
    // a second report.
    scene.Steps(100);

    EXPECT_EQ(scene.journal, (Strings{"Floor hit Ball", "Ball hit Floor"}));
    // The radius of 0.5 above a floor at 0.
    EXPECT_NEAR(ball.GetTransform().Position().y, 0.5f, 0.05f);

    ASSERT_EQ(ballJournal.collisions.size(), 1u);
    const Collision& hit = ballJournal.collisions[0];
    EXPECT_EQ(hit.collider, floor.GetComponent<BoxCollider>());
    EXPECT_EQ(hit.gameObject, &floor);
    // The floor has a collider but no body, so the report carries none; the floor's own report
    // below does name the ball's.
    EXPECT_EQ(hit.rigidBody, nullptr);
    EXPECT_GT(hit.relativeVelocity.y, 4.0f);  // the floor came up at the falling ball
    ASSERT_FALSE(hit.contacts.empty());
    for (const ContactPoint& contact : hit.contacts) {
        // The normal points from the other collider towards the listener: up for the ball, down in
        // the floor's report. The relative velocity changes sign in the same way.
        EXPECT_NEAR(contact.normal.y, 1.0f, 1e-3f);
        EXPECT_NEAR(contact.point.y, 0.0f, 0.1f);
        EXPECT_NEAR(contact.point.x, 0.0f, 0.1f);
        EXPECT_LE(contact.separation, 0.0f);
    }

    ASSERT_EQ(floorJournal.collisions.size(), 1u);
    const Collision& landed = floorJournal.collisions[0];
    EXPECT_EQ(landed.collider, &sphere);
    EXPECT_EQ(landed.rigidBody, &body);
    EXPECT_LT(landed.relativeVelocity.y, -4.0f);
    ASSERT_FALSE(landed.contacts.empty());
    EXPECT_NEAR(landed.contacts[0].normal.y, -1.0f, 1e-3f);
}

TEST(CollisionTest, ABodyRestsOnTheColliderOfItsChildAndReportsWhichOneTouched) {
    PhysicsScene scene;
    GameObject& floor = Floor(scene);
    ContactJournal& floorJournal = scene.Listen(floor);
    GameObject& cart = scene.Object("Cart", {0, 3, 0});
    // Keeps the cart upright, so the heights checked below depend on the fall alone.
    scene.Body(cart, 2.0f, true).freezeRotation = true;
    scene.Listen(cart);
    GameObject& roof = scene.Object("Roof", {0, 4, 0}, &cart);
    scene.Box(roof, {1, 1, 1});
    GameObject& wheel = scene.Object("Wheel", {0, 2, 0}, &cart);
    BoxCollider& wheelBox = scene.Box(wheel, {1, 1, 1});
    scene.Listen(wheel);
    scene.Steps(150);

    // The wheel's underside starts at 1.5 and falls to 0, so the whole cart drops by 1.5: from 3
    // to 1.5, and the wheel from 2 to 0.5.
    EXPECT_NEAR(cart.GetTransform().Position().y, 1.5f, 0.05f);
    EXPECT_NEAR(wheel.GetTransform().Position().y, 0.5f, 0.05f);
    // The floor hears the child that holds the collider, while both that child and the body's own
    // object are told about the floor. The roof belongs to the same body but touches nothing.
    EXPECT_EQ(scene.journal, (Strings{"Floor hit Wheel", "Wheel hit Floor", "Cart hit Floor"}));
    ASSERT_EQ(floorJournal.collisions.size(), 1u);
    EXPECT_EQ(floorJournal.collisions[0].collider, &wheelBox);
    EXPECT_EQ(floorJournal.collisions[0].rigidBody, cart.GetComponent<RigidBody>());
}

TEST(CollisionTest, ABallLandingOnTheBackBoxOfAKinematicBodyNamesThatBox) {
    PhysicsScene scene;
    GameObject& train = scene.Object("Train", {0, 0, 0});
    // Kinematic, so the landing ball can't push the train away and the boxes stay where they were
    // placed.
    scene.Body(train).isKinematic = true;
    scene.Listen(train);
    GameObject& front = scene.Object("Front", {-2, 0, 0}, &train);
    // The decoy: a report that named the body's first collider would give this box.
    scene.Box(front, {1, 1, 1});
    GameObject& back = scene.Object("Back", {2, 0, 0}, &train);
    BoxCollider& backBox = scene.Box(back, {1, 1, 1});
    GameObject& ball = scene.Object("Ball", {2, 1.5f, 0});
    scene.Sphere(ball, 0.5f);
    scene.Body(ball, 1.0f, true);
    ContactJournal& ballJournal = scene.Listen(ball);
    scene.Steps(50);

    // Half the box plus the ball's radius, 0.5 + 0.5.
    EXPECT_NEAR(ball.GetTransform().Position().y, 1.0f, 0.05f);
    EXPECT_EQ(scene.journal, (Strings{"Train hit Ball", "Ball hit Back"}));
    ASSERT_EQ(ballJournal.collisions.size(), 1u);
    EXPECT_EQ(ballJournal.collisions[0].collider, &backBox);
    EXPECT_EQ(ballJournal.collisions[0].rigidBody, train.GetComponent<RigidBody>());
}

TEST(CollisionTest, LayersThatDoNotMeetLetBodiesPassThroughWithoutReports) {
    PhysicsScene scene;
    GameObject& floor = Floor(scene);
    floor.SetLayer(4);
    scene.Listen(floor);
    GameObject& ball = scene.Object("Ball", {0, 2, 0});
    ball.SetLayer(3);
    scene.Sphere(ball, 0.5f);
    scene.Body(ball, 1.0f, true);
    scene.Listen(ball);
    scene.World().SetLayersCollide(3, 4, false);
    // Asked with the layers swapped, since the setting has to hold in both directions.
    EXPECT_FALSE(scene.World().LayersCollide(4, 3));
    scene.Steps(50);
    // The floor's underside is at -1, so the ball has passed right through.
    EXPECT_LT(ball.GetTransform().Position().y, -1.0f);
    EXPECT_TRUE(scene.journal.empty());
}

TEST(CollisionTest, LayerNumbersOutsideTheTableAreRefused) {
    PhysicsScene scene;
    // One past the last layer, 31; the second half of the test tries the other end.
    EXPECT_THROW(scene.World().SetLayersCollide(32, 0, false), std::out_of_range);
    // A plain try block instead of EXPECT_THROW, because the message must name the refused number.
    try {
        scene.World().LayersCollide(3, -1);
        FAIL() << "a layer of -1 was accepted";
    } catch (const std::out_of_range& error) {
        EXPECT_NE(std::string(error.what()).find("-1"), std::string::npos);
    }
}

// Balls thrown at walls and coins; everything that happened, written down.
Strings RunCourse() {
    // Three walls at z = 4 stand behind three trigger coins at z = 2, and four balls of differing
    // mass, height and sideways speed fly at them. The variety yields solid hits as well as
    // trigger entries, whose order goes into the record.
    PhysicsScene scene;
    Floor(scene);
    for (int i = 0; i < 3; ++i) {
        GameObject& wall = scene.Object("Wall" + std::to_string(i), {i * 2.0f - 2.0f, 0.5f, 4});
        scene.Box(wall, {1.5f, 1, 0.5f});
        scene.Listen(wall);
        GameObject& coin = scene.Object("Coin" + std::to_string(i), {i * 2.0f - 2.0f, 0.5f, 2});
        scene.Sphere(coin, 0.4f, true);
        scene.Listen(coin);
    }
    std::vector<RigidBody*> bodies;
    for (int i = 0; i < 4; ++i) {
        GameObject& ball = scene.Object("Ball" + std::to_string(i), {i - 1.5f, 0.5f + i * 0.3f, 0});
        scene.Sphere(ball, 0.3f);
        bodies.push_back(&scene.Body(ball, 1.0f + i, true));
        bodies.back()->SetVelocity({0.5f * i - 0.7f, 1, 6});
        scene.Listen(ball);
    }
    scene.Steps(120);
    Strings record = scene.journal;
    for (RigidBody* body : bodies) {
        const Vec3 p = body->GetGameObject().GetTransform().Position();
        char line[96];
        // %a writes a float in hexadecimal without rounding, so equal lines mean equal positions,
        // where a decimal with few digits could hide a small drift. Three such numbers fit well
        // within the buffer.
        std::snprintf(line, sizeof line, "%a %a %a", p.x, p.y, p.z);
        record.push_back(line);
    }
    return record;
}

TEST(CollisionTest, TheSameCourseRunsTheSameWayTwice) {
    const Strings first = RunCourse();
    // Guards the comparison below, which two runs without contacts could pass too easily.
    EXPECT_GT(first.size(), 4u + 6u);  // some reports beyond the four final positions
    EXPECT_EQ(RunCourse(), first);
}

}  // namespace
}  // namespace Halbrook
