#include "platform/physics/bullet_allocator.h"

#include <gtest/gtest.h>

#include <vector>

#include "physics_test_support.h"
#include "platform/scene/game_object.h"

namespace Halbrook {
namespace {

// Pooled pieces go out and come back all run long: once the world has held them, their
// colliders leaving and entering again (and a body moving through them) take nothing more from
// malloc. An AddressSanitizer build does not recycle, and is not asked to.
TEST(BulletAllocatorTest, CollidersLeavingAndEnteringAgainReuseTheirBlocks) {
    if (!PhysicsDetail::kBulletBlocksRecycled)
        GTEST_SKIP() << "an AddressSanitizer build keeps Bullet on the plain allocator";
    Testing::PhysicsScene scene;
    std::vector<GameObject*> pieces;
    for (int i = 0; i < 12; ++i) {
        GameObject& piece = scene.Object("Piece", {static_cast<float>(i % 4), 0.0f, 3.0f * i});
        scene.Box(piece, {1.0f, 1.0f, 1.0f});
        pieces.push_back(&piece);
    }
    GameObject& player = scene.Object("Player", {0.0f, 0.0f, -2.0f});
    scene.Sphere(player, 0.4f);
    scene.Body(player).SetVelocity({0.0f, 0.0f, 20.0f});
    auto cycle = [&] {
        for (GameObject* piece : pieces)
            piece->SetActive(false);
        scene.Steps(2);
        for (GameObject* piece : pieces)
            piece->SetActive(true);
        scene.Steps(2);
    };
    cycle();
    cycle();
    const std::size_t warm = PhysicsDetail::BulletBlocksFromMalloc();
    for (int i = 0; i < 20; ++i)
        cycle();
    EXPECT_EQ(PhysicsDetail::BulletBlocksFromMalloc(), warm);
}

}  // namespace
}  // namespace Halbrook
