/*
 * Checks the player's particle effects: skate sparks that grow with speed, and a two-part burst
 * where the player hits something solid. Speeds are set on the rig's body and read back as the
 * sparks' rate. Hits come from really running into a tagged box, or from a collision handed
 * straight to the component.
 */
#include "presentation/particles.h"

#include <gtest/gtest.h>

#include <string>

#include "presentation/presentation_rig.h"

namespace Halbrook::Testing {
namespace {

class ParticlesTest : public PresentationRigTest {
  protected:
    int HitEffectsPlayed() const {
        return particles->shockwaveVFX->PlayCount() + particles->sparksVFX->PlayCount();
    }
};

TEST_F(ParticlesTest, TheSkateSparksEmitWithTheSpeedThroughTheCurve) {
    // Frames still update the components while no game time passes, so the body does not travel
    // between the cases.
    FreezeTime();
    particles->sparkCurve.AddKey(0.0f, 0.0f);
    particles->sparkCurve.AddKey(10.0f, 2.0f);
    // The length of the velocity counts, not its forward part: (6, 0, 8) is 10 m/s and gives 2.
    // Beyond the last key, at 30 m/s, the curve holds its end value.
    const struct {
        Vec3 velocity;
        float multiplier;
    } cases[] = {{{0, 0, 5}, 1.0f}, {{6, 0, 8}, 2.0f}, {{0, 0, 30}, 2.0f}, {{0, 0, 0}, 0.0f}};
    for (const auto& c : cases) {
        body->SetVelocity(c.velocity);
        Frame();
        EXPECT_FLOAT_EQ(particles->skateSparks->rateMultiplier, c.multiplier) << c.velocity;
    }
}

struct HitCase {
    const char* tag;
    bool shows;
};

class ParticlesHitTest : public ParticlesTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(ParticlesHitTest, AHitOnAWallOrAnObstacleShowsTheEffectAtTheContact) {
    const CollisionRecorder& recorder = RunIntoBox(GetParam().tag);
    if (!GetParam().shows) {
        EXPECT_EQ(HitEffectsPlayed(), 0);
        // An ignored hit must not move the effects' root either, so it is still where the scene
        // created it.
        EXPECT_EQ(hitRoot->GetTransform().Position(), Vec3::Zero());
        return;
    }
    EXPECT_EQ(particles->shockwaveVFX->PlayCount(), 1);
    EXPECT_EQ(particles->sparksVFX->PlayCount(), 1);
    // The rig's recorder got the same collision, which gives the expected point without asking the
    // tested component.
    const Vec3 point = recorder.collisions.front().contacts.front().point;
    EXPECT_EQ(hitRoot->GetTransform().Position(), point);
    // The player's place is the one recorded at the strike, because the body may have moved on by
    // the time the frame ends.
    const Vec3 towardsPlayer = (recorder.playerPositions.front() - point).Normalized();
    const Vec3 facing = hitRoot->GetTransform().Forward();
    EXPECT_NEAR(Vec3::Angle(facing, towardsPlayer), 0.0f, 0.01f) << facing << towardsPlayer;
}

INSTANTIATE_TEST_SUITE_P(Tags, ParticlesHitTest,
                         ::testing::Values(HitCase{"Wall", true}, HitCase{"Obstacle", true},
                                           HitCase{"PhysicsDecoration", false},
                                           HitCase{"Untagged", false}),
                         [](const auto& info) { return std::string(info.param.tag); });

TEST_F(ParticlesTest, AHitWithoutAContactPointShowsNothing) {
    GameObject& wall = engine.ActiveScene()->CreateObject("Wall");
    wall.SetTag("Wall");
    // The tag is one that normally shows the effect and the contact list stays empty, so the
    // missing point is the only reason for nothing to play.
    Collision collision;
    collision.gameObject = &wall;
    collision.collider = wall.AddComponent<BoxCollider>();
    particles->OnCollisionEnter(collision);
    EXPECT_EQ(HitEffectsPlayed(), 0);
}

}  // namespace
}  // namespace Halbrook::Testing
