/*
 * Asks the physics world which colliders a sphere touches and compares the answer as an ordered
 * list of pointers. Most scenes here are queried without a single step, so a query has to pick up
 * new, moved, scaled and deactivated objects by itself. The distances are chosen just inside or
 * just outside the shapes, so that a test by bounding box, a stale position or an unscaled size
 * gives a wrong list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "physics_test_support.h"
#include "platform/scene/scene.h"

namespace Halbrook {
namespace {

using Colliders = std::vector<Collider*>;
using Testing::PhysicsScene;

class OverlapSphereTest : public ::testing::Test {
  protected:
    // A unit cube reaches 0.5 from its centre, so a block at 1.4 begins 0.9 from the origin.
    BoxCollider& Block(const std::string& name, Vec3 position, int layer = 0) {
        GameObject& object = scene.Object(name, position);
        object.SetLayer(layer);
        return scene.Box(object, {1, 1, 1});
    }

    PhysicsScene scene;
};

TEST_F(OverlapSphereTest, FindsWhatTheSphereTouchesInTheOrderItEnteredTheWorld) {
    BoxCollider& far = Block("Far", {5, 0, 0});
    BoxCollider& right = Block("Right", {1.4f, 0, 0});
    BoxCollider& left = Block("Left", {-1.4f, 0, 0});
    // Its bounding box overlaps the sphere's; the box itself stays 1.13 m away.
    Block("Corner", {1.3f, 0, 1.3f});
    Block("Near", {0, 0, -1.51f});  // 1 cm beyond the sphere
    // Right and Left are equally far away, so distance can't decide between them: Right comes
    // first because it was created first.
    EXPECT_EQ(scene.World().OverlapSphere({0, 0, 0}, 1.0f), (Colliders{&right, &left}));
    // The small sphere lies wholly inside the box without reaching its surface, and that counts as
    // touching.
    EXPECT_EQ(scene.World().OverlapSphere({5, 0, 0}, 0.1f), (Colliders{&far}));
    EXPECT_TRUE(scene.World().OverlapSphere({0, 5, 0}, 1.0f).empty());
}

TEST_F(OverlapSphereTest, KeepsToTheLayersOfTheMaskAndCanLeaveTriggersOut) {
    BoxCollider& ground = Block("Ground", {0.8f, 0, 0}, 0);
    BoxCollider& player = Block("Player", {-0.8f, 0, 0}, 5);
    GameObject& coin = scene.Object("Coin", {0, 0.8f, 0});
    SphereCollider& coinTrigger = scene.Sphere(coin, 0.5f, true);
    // Bit n of the mask stands for layer n. Its complement below keeps the other layers, including
    // 0, where the ground and the coin are.
    const std::uint32_t onlyPlayer = 1u << 5;
    EXPECT_EQ(scene.World().OverlapSphere({}, 1.0f, onlyPlayer), (Colliders{&player}));
    EXPECT_EQ(scene.World().OverlapSphere({}, 1.0f, ~onlyPlayer),
              (Colliders{&ground, &coinTrigger}));
    // The final argument leaves triggers out, so the coin is missing although the sphere reaches
    // it.
    EXPECT_EQ(scene.World().OverlapSphere({}, 1.0f, PhysicsWorld::kAllLayers, false),
              (Colliders{&ground, &player}));
}

TEST_F(OverlapSphereTest, FindsTheChildColliderOfABodyThatMovedAndSkipsInactiveObjects) {
    GameObject& player = scene.Object("Player", {0, 0, 0});
    scene.Body(player);
    GameObject& feet = scene.Object("Feet", {0, 0, 3}, &player);
    SphereCollider& feetSphere = scene.Sphere(feet, 0.5f);
    GameObject& head = scene.Object("Head", {0, 0, 6}, &player);
    scene.Sphere(head, 0.5f);
    // Puts the colliders into the world at their first places, so that the move afterwards leaves
    // something stale to be caught.
    scene.Steps(1);
    player.GetTransform().SetPosition({10, 0, 0});  // no step yet: the query syncs first
    EXPECT_EQ(scene.World().OverlapSphere({10, 0, 3}, 0.6f), (Colliders{&feetSphere}));
    // The old place must be empty, or the collider would have been found twice.
    EXPECT_TRUE(scene.World().OverlapSphere({0, 0, 3}, 0.6f).empty());
    feet.SetActive(false);
    EXPECT_TRUE(scene.World().OverlapSphere({10, 0, 3}, 0.6f).empty());
}

TEST_F(OverlapSphereTest, ShapesGrowWithTheirObjectsScale) {
    GameObject& piece = scene.Object("Piece", {0, 0, 0});
    GameObject& ball = scene.Object("Ball", {0, 0, 0}, &piece);
    SphereCollider& sphere = scene.Sphere(ball, 0.5f);
    GameObject& pillar = scene.Object("Pillar", {10, 0, 0}, &piece);
    CapsuleCollider* capsule = pillar.AddComponent<CapsuleCollider>();  // y from -1 to 1
    // Looks for one collider among the results, whatever else is there. The probe's radius of 0.1
    // counts: at y = 1.05 it reaches down to 0.95, inside a capsule that ends at 1.
    const auto touches = [this](Vec3 at, Collider& collider) {
        const Colliders found = scene.World().OverlapSphere(at, 0.1f);
        return std::find(found.begin(), found.end(), &collider) != found.end();
    };
    EXPECT_FALSE(touches({0.7f, 0, 0}, sphere));
    EXPECT_TRUE(touches({10, 1.05f, 0}, *capsule));
    EXPECT_FALSE(touches({10, 1.5f, 0}, *capsule));
    EXPECT_FALSE(touches({10.7f, 0, 0}, *capsule));

    // Doubling the parent doubles the sphere's radius to 1, so the probe at 0.7 that missed before
    // now hits. The capsule then ends at y = 2, and a probe at 2.2 reaches down to 2.1 and misses.
    piece.GetTransform().SetLocalScale({2, 2, 2});  // the pillar moves to x = 20 as well
    EXPECT_TRUE(touches({0.7f, 0, 0}, sphere));
    EXPECT_TRUE(touches({20, 1.5f, 0}, *capsule));
    EXPECT_TRUE(touches({20.7f, 0, 0}, *capsule));
    EXPECT_FALSE(touches({20, 2.2f, 0}, *capsule));
}

TEST_F(OverlapSphereTest, ARadiusThatIsNotAboveZeroIsRefused) {
    // Zero is the boundary and is refused like a negative radius, not answered with an empty list.
    EXPECT_THROW(scene.World().OverlapSphere({}, 0.0f), std::invalid_argument);
    EXPECT_THROW(scene.World().OverlapSphere({}, -2.0f), std::invalid_argument);
}

}  // namespace
}  // namespace Halbrook
