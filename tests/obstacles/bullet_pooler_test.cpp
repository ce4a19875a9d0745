/*
 * Checks that the pool clones its template up front and then only hands those clones out again.
 * Availability follows the bullets themselves: Spawn takes one out of the free count, and Despawn
 * or DespawnAll puts it back. The scene search used here returns the clones in pool order and
 * leaves the template out, which lets the tests compare by index.
 */
#include "obstacles/bullet_pooler.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "bullet_rig.h"
#include "platform/core/quat.h"

namespace Halbrook::ProcGen::Elements {
namespace {

class BulletPoolerTest : public Testing::BulletWorld {};

TEST_F(BulletPoolerTest, ClonesTheTemplateIntoFreeBulletsOfTheirOwn) {
    bullet->speed = 7.0f;
    BulletPooler pool(bullet, 3);
    const auto clones = scene().FindComponents<BulletBehaviour>();
    ASSERT_EQ(clones.size(), 3u);
    for (BulletBehaviour* clone : clones) {
        EXPECT_EQ(clone->speed, 7.0f);
        EXPECT_EQ(clone->GetGameObject().Parent(), nullptr);
        EXPECT_TRUE(clone->AvailableToSpawn());
    }
    EXPECT_EQ(pool.CurrentlyAvailable(), 3);
}

TEST_F(BulletPoolerTest, HandsOutTheFirstFreeBulletUntilAllAreInFlight) {
    BulletPooler pool(bullet, 2);
    const auto clones = scene().FindComponents<BulletBehaviour>();
    BulletBehaviour* first = pool.GetBullet();
    EXPECT_EQ(first, clones[0]);
    first->Spawn({}, Quat::Identity());
    EXPECT_EQ(pool.CurrentlyAvailable(), 1);
    BulletBehaviour* second = pool.GetBullet();
    EXPECT_EQ(second, clones[1]);
    second->Spawn({}, Quat::Identity());
    // An exhausted pool answers with null instead of growing, so callers have to check.
    EXPECT_EQ(pool.GetBullet(), nullptr);

    first->Despawn();
    EXPECT_EQ(pool.GetBullet(), first);
    pool.DespawnAll();
    EXPECT_EQ(pool.CurrentlyAvailable(), 2);
}

// The template is needed only to make clones, so a null one is accepted for a size of 0.
TEST_F(BulletPoolerTest, WithoutATemplateItFailsUnlessItHoldsNoBullets) {
    try {
        BulletPooler pool(nullptr, 1);
        FAIL() << "a pool without a template was built";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Bullet Model missing!");
    }
    BulletPooler empty(nullptr, 0);
    EXPECT_EQ(empty.GetBullet(), nullptr);
    EXPECT_EQ(empty.CurrentlyAvailable(), 0);
}

}  // namespace
}  // namespace Halbrook::ProcGen::Elements
