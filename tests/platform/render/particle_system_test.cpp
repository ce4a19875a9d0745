/*
 * Runs particle systems inside a real engine and compares how many particles they emit. A test
 * sets the public fields of a system in the fixture's scene and steps frames through Run, which
 * returns only the growth of the running total, so each phase of a test can be checked by itself.
 */
#include "platform/render/particle_system.h"

#include <gtest/gtest.h>

#include "one_scene_fixture.h"
#include "platform/scene/game_object.h"

namespace Halbrook {
namespace {

class ParticleSystemTest : public Testing::OneSceneTest {
  protected:
    // The object is active and playOnAwake keeps its default, so the system emits without a call
    // to Play.
    ParticleSystem& Sparks() {
        return *scene().CreateObject("Sparks").AddComponent<ParticleSystem>();
    }
    // Frames of 0.1 s; returns the particles emitted over them.
    std::int64_t Run(const ParticleSystem& system, int frames) {
        const std::int64_t before = system.TotalEmitted();
        for (int i = 0; i < frames; ++i)
            engine.Frame(0.1f);
        return system.TotalEmitted() - before;
    }
};

TEST_F(ParticleSystemTest, EmitsRateTimesMultiplierPerSecondCarryingFractions) {
    ParticleSystem& sparks = Sparks();
    sparks.rateOverTime = 10.0f;
    sparks.rateMultiplier = 0.25f;  // 2.5 per second: 0.25 per frame
    EXPECT_EQ(Run(sparks, 3), 0);
    engine.Frame(0.1f);
    EXPECT_EQ(sparks.EmittedThisFrame(), 1);
    EXPECT_EQ(Run(sparks, 36), 9);  // 40 frames, 4 s in all: 10 particles
    EXPECT_EQ(sparks.TotalEmitted(), 10);

    sparks.rateMultiplier = 3.0f;
    // 10 times 3 is 30 a second, or 3 in each 0.1 s frame.
    EXPECT_EQ(Run(sparks, 10), 30);
}

TEST_F(ParticleSystemTest, NothingIsEmittedWithEmissionOffStoppedOrANegativeRate) {
    ParticleSystem& sparks = Sparks();
    sparks.rateOverTime = 20.0f;
    sparks.emissionEnabled = false;
    EXPECT_EQ(Run(sparks, 10), 0);
    sparks.emissionEnabled = true;
    EXPECT_EQ(Run(sparks, 10), 20);
    // Run would return a number below 0 if a negative rate took particles back from the total.
    sparks.rateMultiplier = -1.0f;
    EXPECT_EQ(Run(sparks, 10), 0);
    // The rate is positive again, so the zero below can only come from Stop.
    sparks.rateMultiplier = 1.0f;
    sparks.Stop();
    EXPECT_FALSE(sparks.IsPlaying());
    EXPECT_EQ(Run(sparks, 10), 0);
}

TEST_F(ParticleSystemTest, EmissionStopsWithGameTime) {
    ParticleSystem& sparks = Sparks();
    sparks.rateOverTime = 20.0f;
    engine.GetTime().timeScale = 0.0f;
    EXPECT_EQ(Run(sparks, 10), 0);
}

TEST_F(ParticleSystemTest, PlayCountsBurstsAndStartsASystemThatDoesNotPlayOnAwake) {
    GameObject& holder = scene().CreateObject("Hit");
    // On an active object the component would wake inside AddComponent, before playOnAwake could
    // be cleared.
    holder.SetActive(false);
    ParticleSystem& shockwave = *holder.AddComponent<ParticleSystem>();
    shockwave.playOnAwake = false;
    shockwave.burstCount = 12;
    shockwave.rateOverTime = 0.0f;
    holder.SetActive(true);
    EXPECT_FALSE(shockwave.IsPlaying());

    shockwave.Play();
    shockwave.Play();
    EXPECT_TRUE(shockwave.IsPlaying());
    EXPECT_EQ(shockwave.PlayCount(), 2);
    // Each Play emits its burst of 12 at once, even while already playing; no frame has run and
    // the rate is 0.
    EXPECT_EQ(shockwave.TotalEmitted(), 24);
}

TEST_F(ParticleSystemTest, DeactivatingStopsAndReactivatingPlaysOnAwakeAgain) {
    ParticleSystem& sparks = Sparks();
    sparks.rateOverTime = 10.0f;
    sparks.GetGameObject().SetActive(false);
    EXPECT_FALSE(sparks.IsPlaying());
    sparks.GetGameObject().SetActive(true);
    EXPECT_TRUE(sparks.IsPlaying());
    EXPECT_EQ(Run(sparks, 10), 10);
}

TEST_F(ParticleSystemTest, ACloneKeepsTheSettingsButNotWhatTheOriginalDid) {
    ParticleSystem& sparks = Sparks();
    sparks.playOnAwake = false;
    sparks.rateMultiplier = 4.0f;
    sparks.Play();
    Run(sparks, 5);
    GameObject& copy = scene().Instantiate(sparks.GetGameObject());
    const ParticleSystem& cloned = *copy.GetComponent<ParticleSystem>();
    EXPECT_EQ(cloned.rateMultiplier, 4.0f);
    // The copied playOnAwake of false also keeps the clone from starting by itself when it wakes.
    EXPECT_FALSE(cloned.IsPlaying());
    EXPECT_EQ(cloned.PlayCount(), 0);
    EXPECT_EQ(cloned.TotalEmitted(), 0);
}

}  // namespace
}  // namespace Halbrook
