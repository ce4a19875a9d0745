#include "platform/physics/layer_collisions.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <tuple>

#include "physics_test_support.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/scene.h"

namespace Halbrook {
namespace {

using Strings = std::vector<std::string>;

// The step's reports, in no particular order.
Strings Sorted(Strings journal) {
    std::sort(journal.begin(), journal.end());
    return journal;
}
using Testing::PhysicsScene;

// A sweeping trigger (layer 9) over a wall (layer 0) and two balls: the player's (layer 8) and
// a loose crate's (layer 3), all overlapping it from the first step.
class LayerCollisionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject& sweep = scene.Object("Sweep", {});
        sweep.SetLayer(9);
        scene.Box(sweep, {14, 3, 1}, true);
        scene.Listen(sweep);
        GameObject& wall = scene.Object("Wall", {0, 0, 0.5f});
        scene.Box(wall, {1, 3, 1});
        scene.Listen(wall);
        for (const auto& [name, layer, x] : {std::tuple{"Player", 8, 2.0f}, {"Crate", 3, -2.0f}}) {
            GameObject& ball = scene.Object(name, {x, 0, 0});
            ball.SetLayer(layer);
            scene.Sphere(ball, 0.5f);
            scene.Body(ball);
            scene.Listen(ball);
        }
    }

    void Apply(std::vector<LayerCollisions::Rule> rules) {
        GameObject& settings = scene.Object("Settings", {});
        settings.SetActive(false);
        settings.AddComponent<LayerCollisions>()->onlyMeets = std::move(rules);
        settings.SetActive(true);  // created now, with its rules
    }

    PhysicsScene scene;
};

TEST_F(LayerCollisionsTest, EveryLayerMeetsEveryOtherWithoutARule) {
    scene.Steps(1);
    EXPECT_EQ(Sorted(scene.journal),
              (Strings{"Crate enter Sweep", "Player enter Sweep", "Sweep enter Crate",
                       "Sweep enter Player", "Sweep enter Wall", "Wall enter Sweep"}));
}

TEST_F(LayerCollisionsTest, ALayerRuledToMeetOnlyThePlayerHearsOnlyFromThePlayer) {
    Apply({{9, {8}}});
    scene.Steps(1);
    EXPECT_EQ(Sorted(scene.journal), (Strings{"Player enter Sweep", "Sweep enter Player"}));
    const PhysicsWorld& world = scene.World();
    EXPECT_TRUE(world.LayersCollide(8, 9));
    EXPECT_FALSE(world.LayersCollide(0, 9));
    EXPECT_FALSE(world.LayersCollide(9, 9));  // its own layer only when listed
    EXPECT_TRUE(world.LayersCollide(0, 3));   // layers no rule names are left as they were
    EXPECT_TRUE(world.LayersCollide(3, 8));
}

TEST_F(LayerCollisionsTest, ALaterRuleIsKeptByBothSidesOfEachPair) {
    // The player's layer meets only the ground's: the sweep no longer catches it either.
    Apply({{9, {8, 3}}, {8, {0}}});
    scene.Steps(1);
    EXPECT_EQ(Sorted(scene.journal), (Strings{"Crate enter Sweep", "Sweep enter Crate"}));
    EXPECT_FALSE(scene.World().LayersCollide(9, 8));
    EXPECT_TRUE(scene.World().LayersCollide(9, 3));
}

}  // namespace
}  // namespace Halbrook
