// The crusher of the gameplay scene at work: its roller and wheels turn and its dust and smoke
// fly with its speed while it chases, and all of it stands while it stands. Drawn only: the parts'
// transforms never move.
#include "flow/crusher_machinery.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "flow/crusher.h"
#include "flow/game_manager.h"
#include "platform/render/particle_system.h"
#include "platform/render/spinner.h"
#include "platform/scene/game_object.h"
#include "scenes/gameplay_scene_rig.h"

namespace Halbrook {
namespace {

// One swipe up the screen (the replay's y counts from the bottom): the run starts and the
// crusher sets off.
constexpr const char* kSwipe =
    "2 touch began 540 500\n4 touch moved 540 800\n6 touch moved 540 1100\n"
    "8 touch ended 540 1100\n";

class CrusherMachineryTest : public Testing::GameplaySceneRig {
  protected:
    void SetUp() override {
        GameplaySceneRig::SetUp();
        Load(std::string("machinery"));
        machinery = engine.ActiveScene()->FindComponent<Flow::CrusherMachinery>();
        ASSERT_NE(machinery, nullptr);
        ASSERT_EQ(machinery->crusher, injector->crusher);
        ASSERT_FALSE(machinery->turningParts.empty());
        ASSERT_FALSE(machinery->emitters.empty());
    }

    Flow::Crusher& Crusher() const { return *injector->crusher; }
    float CrusherZ() const { return Crusher().GetGameObject().GetTransform().Position().z; }
    std::vector<Quat> Turns() const {
        std::vector<Quat> turns;
        for (const Spinner* part : machinery->turningParts)
            turns.push_back(part->DrawnTurn());
        return turns;
    }
    std::int64_t ParticlesSoFar() const {
        std::int64_t total = 0;
        for (const ParticleSystem* emitter : machinery->emitters)
            total += emitter->TotalEmitted();
        return total;
    }
    float ParticlesPerMetre() const {
        float total = 0.0f;
        for (const ParticleSystem* emitter : machinery->emitters)
            total += emitter->rateOverTime;
        return total;
    }
    // Plays `frames` frames and checks that the parts turned and the particles flew for the metres
    // the crusher went.
    void ExpectAtWorkFor(int frames) {
        const float fromZ = CrusherZ();
        const std::int64_t thrownBefore = ParticlesSoFar();
        std::vector<Quat> before = Turns();
        for (int frame = 0; frame < frames; ++frame) {
            Wait(1);
            const std::vector<Quat> now = Turns();
            for (std::size_t i = 0; i < now.size(); ++i)
                EXPECT_GT(Quat::Angle(before[i], now[i]), 0.5f)
                    << "part " << i << ", frame " << frame;
            before = now;
        }
        const float metres = CrusherZ() - fromZ;
        const float thrown = static_cast<float>(ParticlesSoFar() - thrownBefore);
        // Each emitter carries under one particle from frame to frame.
        EXPECT_NEAR(thrown, ParticlesPerMetre() * metres,
                    static_cast<float>(machinery->emitters.size()));
    }
    // Degrees the roller turns in the next frame.
    float RollerTurnOverAFrame() {
        const Quat before = machinery->turningParts.front()->DrawnTurn();
        Wait(1);
        return Quat::Angle(before, machinery->turningParts.front()->DrawnTurn());
    }
    void ExpectStandingFor(int frames) {
        const std::vector<Quat> before = Turns();
        const std::int64_t thrownBefore = ParticlesSoFar();
        const Vec3 rollerAt =
            machinery->turningParts.front()->GetGameObject().GetTransform().Position();
        Wait(frames);
        const std::vector<Quat> now = Turns();
        for (std::size_t i = 0; i < now.size(); ++i)
            EXPECT_EQ(Quat::Angle(before[i], now[i]), 0.0f) << "part " << i;
        EXPECT_EQ(ParticlesSoFar(), thrownBefore);
        EXPECT_EQ(machinery->turningParts.front()->GetGameObject().GetTransform().Position(),
                  rollerAt);
    }

    Flow::CrusherMachinery* machinery = nullptr;
};

TEST_F(CrusherMachineryTest, TurnsAndThrowsDustWithTheCrushersSpeedAndStandsWhileItStands) {
    // The parts stand from the first frame on (before it nothing is drawn); the run waits for
    // the first swipe.
    Wait(1);
    ExpectStandingFor(30);

    // The crusher sets off once the skater has scored; the parts follow in the next frame.
    Play(kSwipe, 20);
    ASSERT_EQ(injector->wiring->gameManager->gameState, Flow::GameState::Running);
    ASSERT_FLOAT_EQ(Crusher().Speed(), 3.0f);
    ExpectAtWorkFor(60);
    const float slowTurn = RollerTurnOverAFrame();

    // Always catching up: three times the speed, three times the particles a
    // second, as many a metre.
    Crusher().catchUpDistance = 0.0f;
    Wait(1);
    ASSERT_FLOAT_EQ(Crusher().Speed(), Crusher().catchUpSpeed);
    ExpectAtWorkFor(20);
    const float fastTurn = RollerTurnOverAFrame();
    EXPECT_NEAR(fastTurn, slowTurn * 3.0f, 0.01f);

    for (int frame = 0; frame < 600 && Crusher().shouldMove; ++frame)
        Wait(1);
    ASSERT_EQ(injector->wiring->gameManager->gameState, Flow::GameState::Stopped)
        << "the crusher caught the skater";
    Wait(1);
    ExpectStandingFor(30);
}

// The roller rolls the way the crusher goes: its top moves forward, towards the skater.
TEST_F(CrusherMachineryTest, TheRollersTopMovesTheWayTheCrusherGoes) {
    Play(kSwipe, 20);
    ASSERT_GT(Crusher().Speed(), 0.0f);
    const Spinner& roller = *machinery->turningParts.front();
    ASSERT_EQ(roller.GetGameObject().Name(), "Roller");
    // The drawn turn is about the roller's own axis: rotation × turn × rotation⁻¹ in the world.
    const Quat rotation = roller.GetGameObject().GetTransform().Rotation();
    const Quat before = rotation * roller.DrawnTurn() * rotation.Inverse();
    Wait(1);
    const Quat after = rotation * roller.DrawnTurn() * rotation.Inverse();
    const Vec3 top = (after * before.Inverse()) * Vec3::Up();
    EXPECT_GT(top.z, 0.05f);
    EXPECT_NEAR(top.x, 0.0f, 1e-4f) << "it turns about the course's width";
}

}  // namespace
}  // namespace Halbrook
