#include "platform/desktop/particle_simulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/render/particle_system.h"
#include "scene_rig.h"

namespace Halbrook::Desktop {
namespace {

class ParticleSimulatorTest : public ::testing::Test {
  protected:
    ParticleSimulatorTest() {
        GameObject& object = rig_.TheScene().CreateObject("Sparks");
        object.GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
        system_ = object.AddComponent<ParticleSystem>();
        system_->rateOverTime = 60.0f;
        system_->startLifetime = 1.0f;
        system_->startSpeed = 0.0f;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            rig_.Frame(0.1f);
            simulator_.Advance({system_}, 0.1f);
        }
    }

    Testing::SceneRig rig_;
    ParticleSystem* system_;
    ParticleSimulator simulator_;
};

TEST_F(ParticleSimulatorTest, EmitsWhatTheSystemEmittedAndAgesItAway) {
    Frames(1);
    EXPECT_EQ(simulator_.Particles().size(), static_cast<std::size_t>(system_->EmittedThisFrame()));
    EXPECT_EQ(simulator_.Particles().front().position, Vec3(1.0f, 2.0f, 3.0f));
    Frames(20);
    // 6 a frame, each living 0.7 to 1.3 s: between 7 and 13 frames' worth are alive.
    EXPECT_GE(simulator_.Particles().size(), 6u * 7u);
    EXPECT_LE(simulator_.Particles().size(), 6u * 14u);
    system_->Stop();
    Frames(14);
    EXPECT_TRUE(simulator_.Particles().empty());
}

TEST_F(ParticleSimulatorTest, EachPlayAddsABurst) {
    system_->emissionEnabled = false;
    system_->burstCount = 25;
    Frames(1);
    EXPECT_TRUE(simulator_.Particles().empty());
    system_->Play();
    system_->Play();
    Frames(1);
    EXPECT_EQ(simulator_.Particles().size(), 50u);
    Frames(1);
    EXPECT_EQ(simulator_.Particles().size(), 50u) << "a burst is emitted once";
}

// A bullet plays its blast and goes out in the same frame: the blast still shows, where the
// bullet was, and the bullet fired again does not blast as it comes back.
TEST_F(ParticleSimulatorTest, ASystemThatGoesOutAsItPlaysStillBurstsOnce) {
    system_->burstCount = 25;
    Frames(1);
    const std::size_t emitting = simulator_.Particles().size();
    ASSERT_GT(emitting, 0u);
    system_->Play();
    system_->GetGameObject().SetActive(false);
    Frames(1);
    EXPECT_EQ(simulator_.Particles().size(), emitting + 25u)
        << "the burst, and nothing of the rate while out";
    system_->GetGameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(simulator_.Particles().size(), emitting + 25u + system_->EmittedThisFrame())
        << "no second burst for the play already shown";
}

// Dust along a wall's foot: an emitter 4 m wide, turned a quarter round about +y, starts its
// particles anywhere along its own x axis (the world's -z), and over the whole width.
TEST_F(ParticleSimulatorTest, AWideEmitterStartsItsParticlesAlongItsOwnWidth) {
    system_->emitterWidth = 4.0f;
    system_->GetGameObject().GetTransform().SetRotation(Quat::AngleAxis(90.0f, Vec3::Up()));
    Frames(1);
    ASSERT_EQ(simulator_.Particles().size(), 6u);
    system_->rateOverTime = 600.0f;
    Frames(1);
    float nearest = 0.0f;
    float farthest = 0.0f;
    for (const Particle& particle : simulator_.Particles()) {
        // Particles that lived a frame moved on, but not by their speed of 0 along x or y.
        EXPECT_NEAR(particle.position.x, 1.0f, 1e-4f);
        const float along = 3.0f - particle.position.z;
        EXPECT_LE(std::fabs(along), 2.0f + 1e-4f);
        nearest = std::min(nearest, along);
        farthest = std::max(farthest, along);
    }
    EXPECT_LT(nearest, -1.5f);
    EXPECT_GT(farthest, 1.5f);
}

TEST_F(ParticleSimulatorTest, ParticlesShrinkAndFadeOverTheirLife) {
    Frames(1);
    Particle particle = simulator_.Particles().front();
    particle.color.a = 1.0f;
    particle.age = particle.lifetime * 0.5f;
    EXPECT_FLOAT_EQ(particle.Size(), particle.startSize * 0.5f);
    EXPECT_FLOAT_EQ(particle.Alpha(), 0.5f);
}

}  // namespace
}  // namespace Halbrook::Desktop
