/*
 * Checks how a sand piece treats the bodies in its trigger volume: it sets a sound pitch from the
 * player's distance, makes a spray follow the player, and slows bodies according to their tags.
 * The fixture builds one piece from a grid written as text and wakes it only when its fields are
 * set. Tests then place tagged balls, run single frames, and read the results from the recorded
 * audio, the spray and the velocities. A body has to be met in one frame before the effect of the
 * next can be measured, so most tests run a frame first.
 */
#include "obstacles/sand_behaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "obstacle_world.h"
#include "platform/render/particle_system.h"
#include "procgen/elements/grid_data.h"
#include "procgen/elements/grid_matrix_reader.h"

namespace Halbrook {
namespace {

using ProcGen::Elements::GridData;
using ProcGen::Elements::GridMatrix;
using ProcGen::Elements::GridMatrixReader;

// A sand piece at (3, 0, 10) whose concrete footprint is 6 x 8 cells (a radius of 5 m), with a
// trigger volume much larger than that radius.
class SandTest : public Testing::ObstacleWorld {
  protected:
    // Away from the world's origin, so a distance measured from the origin by mistake would give
    // other pitches.
    static constexpr Vec3 kSandPosition{3, 0, 10};

    // The matrix is declared before the piece and so is ready when the grid takes its raw pointer.
    // The piece stays dormant until the last line, so the sand wakes with its references and
    // slowdown already set.
    SandTest() : matrix(SandMatrix()), piece(Dormant("Sand", kSandPosition)) {
        // Reaches 15 m from the centre along x and z, against a radius of 5 m. A player at 6 m is
        // therefore in the volume but beyond the radius, and one at 40 m is outside both.
        TriggerBox(piece, {30, 4, 30});
        auto* grid = piece.AddComponent<GridData>();
        grid->gridMatrix = matrix.get();
        spray = Object("Spray", kSandPosition, &piece).AddComponent<ParticleSystem>();
        // Starts off, so a test that finds it on knows that the sand switched it on.
        spray->emissionEnabled = false;
        sand = piece.AddComponent<SandBehaviour>();
        sand->gridData = grid;
        sand->sandVFX = spray;
        sand->slowdownMultiplier = 5.0f;
        piece.SetActive(true);
    }

    static std::unique_ptr<GridMatrix> SandMatrix() {
        std::string text = "name: sand\nsize: 6 x 8\nfootprint: 6 x 8\nflippable: false\ncells:\n";
        text += "P* P P P P P\n";
        // Starts at 1 because the first of the eight rows, the one with the starred cell, is
        // already written.
        for (int row = 1; row < 8; ++row)
            text += "P P P P P P\n";
        std::istringstream stream(text);
        return GridMatrixReader::Read(stream, "sand.grid");
    }
    // The player, `offset` metres from the sand's position along x, a little above it.
    RigidBody& PlayerAt(float offset) {
        return Ball("Player", "Player", kSandPosition + Vec3{offset, 0.5f, 0});
    }
    void MovePlayer(RigidBody& player, float offset) {
        player.GetGameObject().GetTransform().SetPosition(kSandPosition + Vec3{offset, 0.5f, 0});
    }
    // Gives -1 when no pitch was ever set, a value no test expects, so silence cannot pass for a
    // pitch of 0.
    float Pitch() const { return audio.LastParameterValue("Sound_Pitch").value_or(-1.0f); }

    std::unique_ptr<GridMatrix> matrix;
    GameObject& piece;
    ParticleSystem* spray = nullptr;
    SandBehaviour* sand = nullptr;
};

struct PitchCase {
    float distance;
    float pitch;
};

class SandPitchTest : public SandTest, public ::testing::WithParamInterface<PitchCase> {};

TEST_P(SandPitchTest, FallsFromTheSandsPositionToItsRadius) {
    RigidBody& player = PlayerAt(0);
    Frames(1);
    MovePlayer(player, GetParam().distance);
    Frames(1);
    EXPECT_EQ(Pitch(), GetParam().pitch);
    EXPECT_TRUE(spray->emissionEnabled);
    // The spray is moved to the player's exact position, height included, although height plays no
    // part in the pitch.
    EXPECT_EQ(spray->GetGameObject().GetTransform().Position(),
              player.GetGameObject().GetTransform().Position());
}

INSTANTIATE_TEST_SUITE_P(SixByEight, SandPitchTest,
                         ::testing::Values(PitchCase{0.0f, 50}, PitchCase{1.25f, 37},
                                           PitchCase{2.5f, 25}, PitchCase{3.75f, 12},
                                           PitchCase{4.99f, 0}));

TEST_F(SandTest, MeasuresTheDistanceInTheHorizontalPlaneOnly) {
    RigidBody& player = PlayerAt(0);
    Frames(1);
    // The flat distance is 2.5 m, giving 25. With the height counted it would be about 2.9 m and
    // the pitch 20.
    player.GetGameObject().GetTransform().SetPosition(kSandPosition + Vec3{0, 1.5f, 2.5f});
    Frames(1);
    EXPECT_EQ(Pitch(), 25.0f);
}

struct MoveAwayCase {
    const char* name;
    float to;
    float pitchAfter;
};

class SandMoveAwayTest : public SandTest, public ::testing::WithParamInterface<MoveAwayCase> {};

TEST_P(SandMoveAwayTest, OutOfTheRadiusTheSprayStops) {
    RigidBody& player = PlayerAt(2.5f);
    Frames(1);
    ASSERT_EQ(Pitch(), 25.0f);
    MovePlayer(player, GetParam().to);
    Frames(1);
    EXPECT_FALSE(spray->emissionEnabled);
    EXPECT_EQ(Pitch(), GetParam().pitchAfter);
}

// Still in the trigger volume, the player keeps the last pitch; out of it, the pitch drops to 0
// at once.
INSTANTIATE_TEST_SUITE_P(Moves, SandMoveAwayTest,
                         ::testing::Values(MoveAwayCase{"BeyondTheRadius", 6.0f, 25.0f},
                                           MoveAwayCase{"OutOfTheSand", 40.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SandTest, DespawningTheSandWithThePlayerInsideReleasesThePlayer) {
    PlayerAt(1.25f);
    Frames(1);
    ASSERT_EQ(Pitch(), 37.0f);
    sand->gridData->Despawn();
    // No frame runs after the despawn, so the release must happen within it and cannot wait for
    // the physics to report an exit.
    EXPECT_EQ(Pitch(), 0.0f);

    // Placed again far from the player, the sand knows nobody.
    audio.Clear();
    sand->gridData->Spawn({40, 0, 100});
    Frames(1);
    EXPECT_FALSE(spray->emissionEnabled);
    EXPECT_FALSE(audio.LastParameterValue("Sound_Pitch").has_value());
}

TEST_F(SandTest, BrakesEachBodyAgainstItsOwnVelocity) {
    sand->decorationSlowdownMultiplier = 0.5f;
    RigidBody& player = Ball("Player", "Player", kSandPosition + Vec3{-2, 0.5f, 0}, 2.0f);
    // A mass of 2 makes the division by mass visible in the result; with 1 it would go unnoticed.
    RigidBody& prop = Ball("Prop", "PhysicsDecoration", kSandPosition + Vec3{2, 0.5f, 0}, 2.0f);
    RigidBody& stranger = Ball("Stranger", "Obstacle", kSandPosition + Vec3{0, 0.5f, 3}, 2.0f);
    RigidBody& resting = Ball("Resting", "PhysicsDecoration", kSandPosition + Vec3{0, 0.5f, -3});
    const Vec3 velocity{3, 1, 4};
    for (RigidBody* body : {&player, &prop, &stranger})
        body->SetVelocity(velocity);
    Frames(1);

    const Vec3 before = player.Velocity();
    Frames(1);
    // Continuous force over one 0.02 s step: v * (1 - k * step / mass).
    const Vec3 expectedPlayer = before * (1.0f - 5.0f * 0.02f / 2.0f);
    // Starts from the player's velocity too, which is right only while both still move alike after
    // the first frame: the braking force begins to show in the second. The factors are then 0.95
    // for the player and 0.995 for the prop.
    const Vec3 expectedProp = before * (1.0f - 0.5f * 0.02f / 2.0f);
    EXPECT_NEAR((player.Velocity() - expectedPlayer).Magnitude(), 0.0f, 1e-4f);
    EXPECT_NEAR((prop.Velocity() - expectedProp).Magnitude(), 0.0f, 1e-4f);
    // Neither tag applies to this body, so its velocity must stay exactly the same, which also
    // shows that nothing else slows the balls.
    EXPECT_EQ(stranger.Velocity(), velocity);
    EXPECT_EQ(resting.Velocity(), Vec3::Zero());
}

}  // namespace
}  // namespace Halbrook
