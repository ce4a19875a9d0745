// A block moved by code (as a train is) sweeps the skater into the left side wall and on
// through it. Left to the physics, the skater is squeezed through the wall and falls off the
// course; kept by the course's bounds, it stays on the course at the wall's inner face.
#include "player/course_bounds.h"

#include <gtest/gtest.h>

#include "../platform/physics/physics_test_support.h"

namespace Halbrook::Player {
namespace {

class Sweeper : public ComponentOf<Sweeper> {
  public:
    static constexpr const char* kTypeName = "Sweeper";
    void Update() override {
        Transform& transform = GetGameObject().GetTransform();
        transform.SetPosition(transform.Position() + Vec3{-5.0f * GetTime().deltaTime, 0, 0});
    }
};

struct SweepCase {
    const char* name;
    bool bounded;
};

class CourseBoundsTest : public ::testing::TestWithParam<SweepCase> {};

TEST_P(CourseBoundsTest, ASweepIntoTheSideWallSqueezesTheSkaterThroughItUnlessBounded) {
    Testing::PhysicsScene physics;
    physics.Box(physics.Object("Path", {5.0f, -0.5f, 0.0f}), {10.0f, 1.0f, 20.0f});
    physics.Box(physics.Object("LeftWall", {-0.5f, 0.75f, 0.0f}), {1.0f, 1.5f, 20.0f});
    GameObject& skater = physics.Object("Skater", {2.0f, 0.5f, 0.0f});
    physics.Sphere(skater, 0.5f);
    RigidBody& body = physics.Body(skater, 1.0f, true);
    if (GetParam().bounded) {
        auto* bounds = skater.AddComponent<CourseBounds>();
        bounds->body = &body;
    }
    // A block as tall as a train car, sweeping from the skater's right to 8 m past the wall.
    GameObject& sweeper = physics.Object("Train", {4.0f, 0.75f, 0.0f});
    physics.Box(sweeper, {2.0f, 1.5f, 1.8f});
    sweeper.AddComponent<Sweeper>();

    physics.Steps(150);  // 3 s: 15 m of sweep

    const Vec3 at = skater.GetTransform().Position();
    if (GetParam().bounded) {
        EXPECT_GE(at.x, 0.0f) << at;
        EXPECT_GT(at.y, 0.0f) << "the skater left the course at " << at;
    } else {
        EXPECT_LT(at.x, 0.0f) << "the physics alone no longer squeezes the skater through: " << at;
    }
}

INSTANTIATE_TEST_SUITE_P(Sweeps, CourseBoundsTest,
                         ::testing::Values(SweepCase{"KeptOnTheCourse", true},
                                           SweepCase{"PhysicsAlone", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Halbrook::Player
