/*
 * Fires pooled bullets through a simulated scene and checks what they do to walls and players, and
 * what happens when their time runs out. A test first changes the template's settings, then calls
 * Fire, which builds the pool on first use, and then steps frames. Results are read from the
 * bullet's availability, the posted audio events, the logged errors and the players' velocities.
 * Since the pool clones the template when it is built, a setting changed after the first Fire
 * would not reach the bullet.
 */
#include "obstacles/bullet_behaviour.h"

#include <gtest/gtest.h>

#include <string>

#include "bullet_rig.h"
#include "obstacles/bullet_pooler.h"
#include "platform/core/quat.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/ui/image.h"
#include "presentation/camera_shake.h"
#include "presentation/hit_jolt.h"

namespace Halbrook {
namespace {

using ProcGen::Elements::BulletPooler;
using Strings = std::vector<std::string>;

class BulletTest : public Testing::BulletWorld {
  protected:
    // One bullet from a pool of one, fired from `position` towards +x.
    BulletBehaviour& Fire(Vec3 position = {}) {
        // Built on the first call, so that a test can still change the template beforehand. The
        // pool holds one bullet and GetBullet gives null while it is in flight, so a second Fire
        // needs the first bullet to have hit or timed out.
        if (!pool) pool = std::make_unique<BulletPooler>(bullet, 1);
        BulletBehaviour* fired = pool->GetBullet();
        fired->Spawn(position, Quat::LookRotation(Vec3::Right()));
        return *fired;
    }
    // The box is 0.5 m thick along x, so at x = 1 its near face is at 0.75. A bullet of radius 0.2
    // coming from the origin at 0.1 m a frame first overlaps it with its centre at 0.6.
    GameObject& Block(const std::string& tag, Vec3 position) {
        GameObject& block = Object(tag + "Block", position);
        block.SetTag(tag);
        block.AddComponent<BoxCollider>()->size = {0.5f, 2, 2};
        return block;
    }
    // Collects source names, so one comparison checks both how many blasts there were and whose
    // they were. The list covers the whole test, earlier shots included.
    Strings Explosions() const {
        Strings found;
        for (const AudioCall& call : audio.PostedEvents()) {
            if (call.name == "Play_CanonExplosion") found.push_back(call.sourceName);
        }
        return found;
    }
    Vec3 PositionOf(const BulletBehaviour& fired) const {
        return fired.GetGameObject().GetTransform().Position();
    }

    std::unique_ptr<BulletPooler> pool;
};

TEST_F(BulletTest, FliesStraightForItsLifetimeAndThenSimplyGoesAway) {
    bullet->secondsActive = 0.5f;
    BulletBehaviour& fired = Fire({0, 1, 0});
    // 24 frames are 0.48 s, just short of the 0.5 s lifetime, and cover 5 * 0.48 = 2.4 m.
    Frames(24);
    EXPECT_FALSE(fired.AvailableToSpawn());
    EXPECT_NEAR((PositionOf(fired) - Vec3{5 * 24 * kFrame, 1, 0}).Magnitude(), 0.0f, 1e-3f);
    // Alive for its lifetime plus at most one frame, then gone on the frame that starts below 0.
    Frames(3);
    EXPECT_TRUE(fired.AvailableToSpawn());
    EXPECT_TRUE(audio.PostedEvents().empty());
}

// The blast's effects (a flash and a burst under one child) play once on a hit, on the bullet
// that hit; a bullet that simply goes away plays none.
TEST_F(BulletTest, AHitPlaysEveryEffectOfTheBlastOnce) {
    // The effects must hang under the template before Fire builds the pool, or the clone would
    // have none.
    GameObject& blast = scene().CreateObject("Blast", &bulletTemplate);
    blast.AddComponent<ParticleSystem>();
    scene().CreateObject("Burst", &blast).AddComponent<ParticleSystem>();
    bullet->explosionVFX = &blast;
    bullet->secondsActive = 0.5f;
    Block("Wall", {1, 0, 0});
    BulletBehaviour& hitting = Fire();
    Frames(30);
    ASSERT_EQ(Explosions(), Strings{"Bullet"});
    const auto effects = hitting.GetGameObject().GetComponentsInChildren<ParticleSystem>();
    ASSERT_EQ(effects.size(), 2u);
    for (const ParticleSystem* effect : effects)
        EXPECT_EQ(effect->PlayCount(), 1);

    // At z = 5 the bullet passes the wall, which ends at z = 1. The pool holds one bullet, so this
    // is the object that hit before and `effects` still points at its effects: counts still at 1
    // show that the second flight played nothing.
    BulletBehaviour& missing = Fire({0, 0, 5});
    Frames(40);
    ASSERT_TRUE(missing.AvailableToSpawn());
    EXPECT_EQ(Explosions(), Strings{"Bullet"});
    for (const ParticleSystem* effect : effects)
        EXPECT_EQ(effect->PlayCount(), 1) << "a bullet out of time goes without a blast";
}

struct HitCase {
    const char* tag;
    bool explodes;
};

class BulletHitTest : public BulletTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(BulletHitTest, ExplodesOnWallsAndObstaclesAndFliesThroughAnythingElse) {
    Block(GetParam().tag, {1, 0, 0});
    BulletBehaviour& fired = Fire();
    // 30 frames carry an unhindered bullet 3 m, well past the block's far face at 1.25.
    Frames(30);
    if (GetParam().explodes) {
        EXPECT_TRUE(fired.AvailableToSpawn());
        EXPECT_EQ(Explosions(), Strings{"Bullet"});
    } else {
        EXPECT_FALSE(fired.AvailableToSpawn());
        EXPECT_TRUE(Explosions().empty());
        EXPECT_NEAR(PositionOf(fired).x, 5 * 30 * kFrame, 1e-3f);
    }
}

INSTANTIATE_TEST_SUITE_P(Tags, BulletHitTest,
                         ::testing::Values(HitCase{"Wall", true}, HitCase{"Obstacle", true},
                                           HitCase{"PhysicsDecoration", false},
                                           HitCase{"Untagged", false}),
                         [](const auto& info) { return std::string(info.param.tag); });

// The player stands 1 m from the blast, so its position is also the unit direction away from it,
// and 1 m/s along that is expected even with a mass of 7. With speed 0 and a trigger radius of 1
// the bullet touches the player where it starts, on the first frame.
TEST_F(BulletTest, KnocksThePlayerStraightAwayFromTheBlastWhateverItsMass) {
    RigidBody& player = Ball("Player", "Player", {0.6f, 0.8f, 0}, 7.0f);
    bullet->speed = 0.0f;
    bulletTemplate.GetComponent<SphereCollider>()->radius = 1.0f;
    BulletBehaviour& fired = Fire();
    Frames(1);
    EXPECT_TRUE(fired.AvailableToSpawn());
    EXPECT_EQ(Explosions(), Strings{"Bullet"});
    EXPECT_NEAR((player.Velocity() - Vec3{0.6f, 0.8f, 0} * kKnockbackPerStep).Magnitude(), 0.0f,
                1e-4f);
}

TEST_F(BulletTest, APlayerAtTheBlastsCentreGetsNoKnockbackButTheBulletStillExplodes) {
    RigidBody& player = Ball("Player", "Player", {2, 0, 0});
    bullet->speed = 0.0f;
    BulletBehaviour& fired = Fire({2, 0, 0});
    Frames(1);
    EXPECT_TRUE(fired.AvailableToSpawn());
    EXPECT_EQ(Explosions(), Strings{"Bullet"});
    EXPECT_EQ(player.Velocity(), Vec3::Zero());
}

// Knockback is dealt per collider, not per body: two colliders make two pushes of 1 m/s, 2 m/s in
// all. Only the magnitude is compared, as the direction depends on where along x the bullet went
// off.
TEST_F(BulletTest, APlayerWithTwoCollidersInTheBlastIsKnockedTwice) {
    RigidBody& player = Ball("Player", "Player", {0, 0, 1.5f});
    player.GetGameObject().AddComponent<SphereCollider>()->radius = 0.25f;
    Block("Wall", {1, 0, 0});
    Fire();
    Frames(30);
    ASSERT_EQ(Explosions(), Strings{"Bullet"});
    EXPECT_NEAR(player.Velocity().Magnitude(), 2 * kKnockbackPerStep, 1e-4f);
}

TEST_F(BulletTest, AWallHitKnocksBackAPlayerWithinTheRadiusOnly) {
    RigidBody& near = Ball("Player", "Player", {1, 0, 1.5f});
    RigidBody& far = Ball("Player", "Player", {1, 0, 4});
    Block("Wall", {1, 0, 0});
    Fire();
    Frames(30);
    ASSERT_EQ(Explosions(), Strings{"Bullet"});
    EXPECT_GT(near.Velocity().z, 0.0f);
    EXPECT_EQ(far.Velocity(), Vec3::Zero());
}

// Both players are in reach, on opposite sides. The one without a rigid body costs one logged
// error and must not keep the other from being knocked away.
TEST_F(BulletTest, APlayerColliderWithoutABodyIsLoggedAndTheRestStillHappens) {
    GameObject& bodiless = Object("Player", {0, 0, -1.5f});
    bodiless.SetTag("Player");
    bodiless.AddComponent<SphereCollider>()->radius = 0.25f;
    RigidBody& player = Ball("Player", "Player", {0, 0, 1.5f});
    Block("Wall", {1, 0, 0});
    BulletBehaviour& fired = Fire();
    Frames(30);
    EXPECT_EQ(ErrorCount("Player caught in explosion does not have a rigidbody"), 1);
    EXPECT_GT(player.Velocity().Magnitude(), 0.0f);
    EXPECT_TRUE(fired.AvailableToSpawn());
    EXPECT_EQ(Explosions(), Strings{"Bullet"});
}

struct FeltCase {
    const char* name;
    Vec3 player;
    bool felt;
};

class BulletFeltTest : public BulletTest, public ::testing::WithParamInterface<FeltCase> {};

// The blast against a wall at x = 1 goes off about (0.75, 0, 0), reaching 2 m; the player's
// jolt fades out over 3 m beyond that.
TEST_P(BulletFeltTest, ABlastNearThePlayerShakesTheCameraAndFlashesTheScreen) {
    GameObject& cameraObject = Object("MainCamera", {0, 14, -5});
    Camera& camera = *cameraObject.AddComponent<Camera>();
    auto& shake = *cameraObject.AddComponent<Player::Presentation::CameraShake>();
    Image& flash = *Object("HitFlash", {}).AddComponent<Image>();
    flash.color.a = 0.0f;
    RigidBody& player = Ball("Player", "Player", GetParam().player);
    auto& jolt = *player.GetGameObject().AddComponent<Player::Presentation::HitJolt>();
    jolt.cameraShake = &shake;
    jolt.flash = &flash;
    jolt.blastFeltDistance = 3.0f;
    Block("Wall", {1, 0, 0});
    Fire();
    // Stepping singly stops at the blast itself; one more frame then lets the camera and the image
    // show its effect.
    for (int frame = 0; frame < 30 && Explosions().empty(); ++frame)
        Frames(1);
    ASSERT_EQ(Explosions(), Strings{"Bullet"});
    Frames(1);
    if (GetParam().felt) {
        EXPECT_GT(camera.viewOffset.Magnitude(), 0.0f);
        EXPECT_GT(flash.color.a, 0.0f);
    } else {
        EXPECT_EQ(camera.viewOffset, Vec3::Zero());
        EXPECT_EQ(flash.color.a, 0.0f);
    }
}

// The players are about 1.7, 4.1 and 9.0 m from the blast. Its 2 m and the 3 m of fading make 5 m,
// so the second player feels it without being inside the radius.
INSTANTIATE_TEST_SUITE_P(Distances, BulletFeltTest,
                         ::testing::Values(FeltCase{"InTheBlast", {0, 0, 1.5f}, true},
                                           FeltCase{"JustBeyondIt", {0, 0, 4}, true},
                                           FeltCase{"FarAway", {0, 0, 9}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BulletTest, ABlastWithoutARadiusReachesNobodyButStillGoesOff) {
    bullet->explosionRadius = 0.0f;
    RigidBody& player = Ball("Player", "Player", {0, 0, 1});
    Block("Wall", {1, 0, 0});
    BulletBehaviour& fired = Fire();
    Frames(30);
    EXPECT_TRUE(fired.AvailableToSpawn());
    EXPECT_EQ(Explosions(), Strings{"Bullet"});
    EXPECT_EQ(player.Velocity(), Vec3::Zero());
}

}  // namespace
}  // namespace Halbrook
