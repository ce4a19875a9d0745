/*
 * Checks how a piece is reserved, placed, weighted and oriented, and how it gets its matrix, score
 * and remote weight curve. Two matrices read from text differ in whether they may flip, and the
 * fixture builds live pieces on them in a one-scene world. Weight tests move the score by
 * reporting a position, then ask the piece for its weight. Orientation tests compare the pivot's
 * rotation, the matrix in use and the random draws taken. The last tests build their own objects,
 * because they need a template, a bare engine, a pickup or a piece with no matrix.
 */
#include "procgen/elements/grid_data.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <stdexcept>

#include "element_test_support.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "procgen/elements/pickup.h"

namespace Halbrook::ProcGen::Elements {
namespace {

// Four columns by three rows, with the two-cell footprint rooted at row 1, column 1. Mirrored, the
// root column is 4 - 2 - 1 = 1 again, so the root alone can't tell the flipped matrix from this
// one.
const std::string kFlippable =
    "name: flippable\nsize: 4 x 3\nfootprint: 2 x 1\nflippable: true\ncells:\n"
    ".1 .2 .3 .1\n.1 B* B .1\n.3 .2 .1 .1\n";
// The same cells as above with only the flag changed, so a different result in a test comes from
// the flag.
const std::string kFixed =
    "name: fixed\nsize: 4 x 3\nfootprint: 2 x 1\nflippable: false\ncells:\n"
    ".1 .2 .3 .1\n.1 B* B .1\n.3 .2 .1 .1\n";

class GridDataTest : public Testing::PieceWorld {
  protected:
    GridDataTest()
        : flippable(Testing::MatrixFromText("flippable", kFlippable)),
          fixed(Testing::MatrixFromText("fixed", kFixed)) {}

    // A live piece with a pivot child, on the given matrix.
    GridData& Piece(GridMatrix& matrix) {
        GameObject& root = scene().CreateObject("Piece");
        GameObject& pivot = scene().CreateObject("Pivot", &root);
        // A start angle that neither orientation produces, so a pivot left alone can be told from
        // one that was set.
        pivot.GetTransform().SetLocalRotation(Quat::Euler(0, 30, 0));
        auto* data = root.AddComponent<GridData>();
        // The piece gets a plain pointer; the fixture keeps ownership of the matrix.
        data->gridMatrix = &matrix;
        data->rotationPivot = &pivot;
        return *data;
    }

    std::unique_ptr<GridMatrix> flippable;
    std::unique_ptr<GridMatrix> fixed;
};

TEST_F(GridDataTest, SpawnDespawnAndReserveMoveThePieceThroughFreeReservedPlaced) {
    GridData& piece = Piece(*fixed);
    GameObject& object = piece.GetGameObject();

    // A first Despawn puts the new piece in the free state, whatever state creation left it in.
    piece.Despawn();
    EXPECT_TRUE(piece.IsAvailableToSpawn());
    EXPECT_FALSE(object.ActiveSelf());

    // Reserved is the one state in which the piece is neither available nor shown: free is
    // available and hidden, placed is unavailable and shown.
    piece.ReserveForSpawning();
    EXPECT_FALSE(piece.IsAvailableToSpawn());
    EXPECT_FALSE(object.ActiveSelf());

    piece.Spawn({3, 0, 42});
    EXPECT_FALSE(piece.IsAvailableToSpawn());
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(piece.CurrentPosition(), (Vec3{3, 0, 42}));

    // Placed again: moved, still shown.
    piece.Spawn({7, 0, 50});
    EXPECT_TRUE(object.ActiveSelf());
    EXPECT_EQ(piece.CurrentPosition(), (Vec3{7, 0, 50}));

    // Taken back where it stands.
    piece.Despawn();
    EXPECT_TRUE(piece.IsAvailableToSpawn());
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_EQ(piece.CurrentPosition(), (Vec3{7, 0, 50}));
}

// One weight reading: the fixed weight and the curve are both filled in, and the progressive flag
// decides which of them counts.
struct WeightCase {
    const char* what;
    bool progressive;
    int weight;
    std::array<float, 5> curve;
    float score;
    int expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WeightCase. Failures then name the case instead of dumping its bytes.
void PrintTo(const WeightCase& c, std::ostream* out) {
    *out << c.what;
}

class GridDataWeightTest : public GridDataTest, public ::testing::WithParamInterface<WeightCase> {};

TEST_P(GridDataWeightTest, FollowsTheFixedWeightOrTheCurveAtTheScore) {
    const WeightCase& c = GetParam();
    GridData& piece = Piece(*fixed);
    piece.usesProgressiveWeight = c.progressive;
    piece.weight = c.weight;
    piece.weightController.difficultyValues = c.curve;
    piece.Bind(*scoreCalculator);
    // At score 0 no movement is reported, which leaves the calculator in its starting state.
    if (c.score > 0) ReachScore(c.score);
    // Stops here if the score is not the intended one, since the weight would then be read from
    // the wrong zone.
    ASSERT_EQ(scoreCalculator->GetScore(), static_cast<int>(c.score));
    EXPECT_EQ(piece.GetWeight(), c.expected) << c.what;
}

// The fixed cases carry a curve of nines, so reading the curve by mistake would give 9 instead of
// 5. Progressive weights are 0 at score 0 even though the first curve value is 3. From score 1 the
// zone's value counts with its fraction dropped: 3.9 gives 3, and 5.5 in the last zone gives 5.
INSTANTIATE_TEST_SUITE_P(
    Weights, GridDataWeightTest,
    ::testing::Values(WeightCase{"fixed at score 0", false, 5, {9, 9, 9, 9, 9}, 0, 5},
                      WeightCase{"fixed at score 700", false, 5, {9, 9, 9, 9, 9}, 700, 5},
                      WeightCase{"progressive at score 0", true, 5, {3, 4, 5, 6, 7}, 0, 0},
                      WeightCase{"progressive at score 1", true, 5, {3.9f, 4, 5, 6, 7}, 1, 3},
                      WeightCase{"2.7 truncates to 2", true, 5, {2.7f, 4, 5, 6, 7}, 1, 2},
                      WeightCase{"0.99 truncates to 0", true, 5, {0.99f, 4, 5, 6, 7}, 1, 0},
                      WeightCase{"-0.5 gives 0", true, 5, {-0.5f, 4, 5, 6, 7}, 1, 0},
                      WeightCase{"third zone above 500", true, 5, {1, 2, 3, 4, 5}, 501, 3},
                      WeightCase{"last zone above 2000", true, 5, {1, 2, 3, 4, 5.5f}, 2001, 5}));

TEST_F(GridDataTest, AFixedWeightEditedAtRunTimeCountsAtOnce) {
    GridData& piece = Piece(*fixed);
    piece.usesProgressiveWeight = false;
    piece.weight = 2;
    EXPECT_EQ(piece.GetWeight(), 2);
    piece.weight = 9;
    EXPECT_EQ(piece.GetWeight(), 9);
}

TEST_F(GridDataTest, ANegativeWeightCountsAsZero) {
    GridData& piece = Piece(*fixed);
    piece.usesProgressiveWeight = false;
    piece.weight = -1;
    EXPECT_EQ(piece.GetWeight(), 0);
    piece.usesProgressiveWeight = true;
    // Truncation alone would turn -3.5 into -3, so a result of 0 shows the lower limit at work;
    // -0.5 in the table above would reach 0 without it.
    piece.weightController.difficultyValues = {-3.5f, 0, 0, 0, 0};
    piece.Bind(*scoreCalculator);
    // Needed because a progressive weight is 0 at score 0 anyway, which would hide the curve
    // value.
    ReachScore(1);
    EXPECT_EQ(piece.GetWeight(), 0);
}

TEST_F(GridDataTest, AProgressiveWeightWithoutAScoreCalculatorFailsClearly) {
    // The piece is never bound and its progressive flag is not set here, so the test also relies
    // on that flag being true by default.
    GridData& piece = Piece(*fixed);
    try {
        piece.GetWeight();
        FAIL() << "read a progressive weight without a score calculator";
    } catch (const std::logic_error& error) {
        // The message must quote the object's name, so that the faulty piece can be found in a
        // scene.
        EXPECT_NE(std::string(error.what()).find("'Piece'"), std::string::npos);
    }
}

TEST_F(GridDataTest, APieceThatCannotFlipKeepsRightAndLeavesItsPivotAlone) {
    GridData& piece = Piece(*fixed);
    const Quat before = piece.rotationPivot->GetTransform().Rotation();
    piece.SetOrientation(Orientation::LEFT);
    EXPECT_EQ(piece.orientation, Orientation::RIGHT);
    EXPECT_EQ(piece.rotationPivot->GetTransform().Rotation(), before);
    EXPECT_EQ(piece.GetMatrix(), fixed.get());
}

TEST_F(GridDataTest, LeftTurnsThePivotHalfRoundInTheWorldAndUsesTheFlippedMatrix) {
    GridData& piece = Piece(*flippable);
    // The piece itself stands turned: the pivot's world rotation is what counts.
    piece.GetGameObject().GetTransform().SetRotation(Quat::Euler(0, 90, 0));

    piece.SetOrientation(Orientation::LEFT);
    EXPECT_EQ(piece.orientation, Orientation::LEFT);
    // With the root at 90 degrees and the pivot at 30 within it, the world rotation is still
    // exactly 180: it is set outright, not added to what was there.
    EXPECT_EQ(piece.rotationPivot->GetTransform().Rotation(), Quat::Euler(0, 180, 0));
    EXPECT_EQ(piece.GetMatrix(), flippable->FlippedMatrix());
    EXPECT_EQ(piece.GetMatrix()->objectRootX, 1);

    piece.SetOrientation(Orientation::RIGHT);
    // RIGHT means no world rotation at all; the pivot does not go back to its starting angle.
    EXPECT_EQ(piece.rotationPivot->GetTransform().Rotation(), Quat::Identity());
    EXPECT_EQ(piece.GetMatrix(), flippable.get());
}

TEST_F(GridDataTest, AFlippedPieceHasTheDimensionsOfItsAuthoredMatrix) {
    GridData& piece = Piece(*flippable);
    piece.SetOrientation(Orientation::LEFT);
    EXPECT_EQ(piece.GetFullDimensions(), (Vec2{4, 3}));
    EXPECT_EQ(piece.GetConcreteDimensions(), (Vec2{2, 1}));
}

TEST_F(GridDataTest, RandomizeOrientationDrawsOnceForEveryPiece) {
    engine.GetRandom().InitState(1234);
    // Seeded like the engine's generator, the twin replays the same sequence and predicts each
    // draw.
    Random twin(1234);

    GridData& still = Piece(*fixed);
    still.RandomizeOrientation();
    EXPECT_EQ(still.orientation, Orientation::RIGHT);
    // Matches the draw the fixed piece takes although it can't turn. Without that draw, later
    // results would depend on which kinds of piece came before.
    twin.Range(0, 2);

    GridData& turning = Piece(*flippable);
    for (int i = 0; i < 20; ++i) {
        turning.RandomizeOrientation();
        const Orientation expected = twin.Range(0, 2) == 1 ? Orientation::RIGHT : Orientation::LEFT;
        EXPECT_EQ(turning.orientation, expected) << "draw " << i;
    }
    // Both kinds took exactly their one draw each time.
    EXPECT_EQ(engine.GetRandom().Range(0, 1000), twin.Range(0, 1000));
}

TEST_F(GridDataTest, ALivePieceTakesItsRemoteWeightCurveWhenCreated) {
    // Must be set before the copy is made, since the curve is read at creation. Two values replace
    // the first two entries, and the other three keep what was authored.
    remote.Set("wallWeight", "7,8");
    GameObject& model = scene().CreateTemplate("Model");
    auto* template_ = model.AddComponent<GridData>();
    template_->gridMatrix = fixed.get();
    template_->weightController.remoteSettingsKey = "wallWeight";
    template_->weightController.difficultyValues = {1, 2, 3, 4, 5};

    GridData* copy = scene().Instantiate(model).GetComponent<GridData>();
    EXPECT_EQ(copy->weightController.difficultyValues, (std::array<float, 5>{7, 8, 3, 4, 5}));
    // The dormant template never woke.
    EXPECT_EQ(template_->weightController.difficultyValues, (std::array<float, 5>{1, 2, 3, 4, 5}));
    // The single lookup belongs to the copy; the template made none.
    EXPECT_EQ(remote.LookupCount(), 1);
}

TEST_F(GridDataTest, APieceWithoutARemoteKeyNeedsNoRemoteService) {
    Engine bare{EngineServices{}};
    bare.RegisterScene(0, [](Scene&) {});
    bare.LoadScene(0);
    // The log is shared by the whole process, so earlier messages are dropped before the piece is
    // created.
    Log::Clear();
    bare.ActiveScene()->CreateObject("Bare").AddComponent<GridData>();
    EXPECT_TRUE(Log::Errors().empty());
}

TEST_F(GridDataTest, APickupCreditsItsOwnScoreCalculatorNotTheInheritedOne) {
    GameObject& root = scene().CreateObject("Pickup");
    auto* pickup = root.AddComponent<Pickup>();
    pickup->SetScoreCalculator(*scoreCalculator);
    EXPECT_EQ(pickup->scoreCalculator, scoreCalculator.get());
    // Pickup declares a field with the same name as the inherited one and hides it. The cast
    // selects the inherited field, which SetScoreCalculator leaves null; Bind, below, does the
    // reverse.
    EXPECT_EQ(static_cast<GridData*>(pickup)->scoreCalculator, nullptr);

    GameObject& other = scene().CreateObject("Other");
    auto* bound = other.AddComponent<Pickup>();
    bound->Bind(*scoreCalculator);
    EXPECT_EQ(static_cast<GridData*>(bound)->scoreCalculator, scoreCalculator.get());
    EXPECT_EQ(bound->scoreCalculator, nullptr);
}

TEST_F(GridDataTest, APieceWithoutAMatrixSaysSo) {
    GameObject& root = scene().CreateObject("Unloaded");
    auto* data = root.AddComponent<GridData>();
    // An unset matrix raises an error rather than returning null, and the dimensions fail the same
    // way because they depend on it.
    EXPECT_THROW(data->GetMatrix(), std::logic_error);
    EXPECT_THROW(data->GetConcreteDimensions(), std::logic_error);
}

}  // namespace
}  // namespace Halbrook::ProcGen::Elements
