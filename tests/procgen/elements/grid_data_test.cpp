#include "procgen/elements/grid_data.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <stdexcept>

#include "element_test_support.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "procgen/course_progress.h"
#include "procgen/elements/pickup.h"
#include "procgen/poolers/course_random_draws.h"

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
    CourseProgress progress{*scoreCalculator};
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

struct WeightCase {
    const char* what;
    bool progressive;
    int weight;
    std::array<float, 5> curve;
    int batchStart;
    SpawnWeight expectedThousandths;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// WeightCase. Failures then name the case instead of dumping its bytes.
void PrintTo(const WeightCase& c, std::ostream* out) {
    *out << c.what;
}

class GridDataWeightTest : public GridDataTest, public ::testing::WithParamInterface<WeightCase> {};

// Weights in thousandths: a fraction keeps its share, whole weights count as before.
TEST_P(GridDataWeightTest, FollowsTheFixedWeightOrTheCurveWhereTheBatchStarts) {
    const WeightCase& c = GetParam();
    GridData& piece = Piece(*fixed);
    piece.usesProgressiveWeight = c.progressive;
    piece.weight = c.weight;
    piece.weightController.difficultyValues = c.curve;
    piece.Bind(progress);
    progress.SetBatchStart(c.batchStart);
    EXPECT_EQ(piece.GetWeight(), c.expectedThousandths) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Weights, GridDataWeightTest,
    ::testing::Values(
        WeightCase{"fixed at 0 m", false, 5, {9, 9, 9, 9, 9}, 0, 5000},
        WeightCase{"fixed at 700 m", false, 5, {9, 9, 9, 9, 9}, 700, 5000},
        WeightCase{"a negative fixed weight is 0", false, -1, {9, 9, 9, 9, 9}, 1, 0},
        WeightCase{"a huge fixed weight is capped",
                   false,
                   2'000'000'000,
                   {},
                   1,
                   GridData::kMaxWeight* kSpawnWeightUnit},
        WeightCase{"progressive at 0 m", true, 5, {3, 4, 5, 6, 7}, 0, 0},
        WeightCase{"progressive at 1 m", true, 5, {3.9f, 4, 5, 6, 7}, 1, 3900},
        WeightCase{"0.6 keeps its share", true, 5, {0.6f, 4, 5, 6, 7}, 1, 600},
        WeightCase{"2.7 keeps its fraction", true, 5, {2.7f, 4, 5, 6, 7}, 1, 2700},
        WeightCase{"below half a thousandth is 0", true, 5, {0.0004f, 4, 5, 6, 7}, 1, 0},
        WeightCase{"-0.5 gives 0", true, 5, {-0.5f, 4, 5, 6, 7}, 1, 0},
        WeightCase{"a million per piece", true, 5, {1e6f, 4, 5, 6, 7}, 1, 1'000'000'000},
        WeightCase{"third zone above 500 m", true, 5, {1, 2, 3, 4, 5}, 501, 3000},
        WeightCase{"last zone above 2000 m", true, 5, {1, 2, 3, 4, 5.5f}, 2001, 5500}));

TEST_F(GridDataTest, AFixedWeightEditedAtRunTimeCountsAtOnce) {
    GridData& piece = Piece(*fixed);
    piece.usesProgressiveWeight = false;
    piece.weight = 2;
    EXPECT_EQ(piece.GetWeight(), 2 * kSpawnWeightUnit);
    piece.weight = 9;
    EXPECT_EQ(piece.GetWeight(), 9 * kSpawnWeightUnit);
}

// The course a seed lays must not depend on how many coins the player took on the way.
TEST_F(GridDataTest, AProgressiveWeightFollowsTheDistanceNotTheCoins) {
    GridData& piece = Piece(*fixed);
    piece.weightController.difficultyValues = {1, 2, 3, 4, 5};
    piece.Bind(progress);
    progress.SetBatchStart(150);
    for (int coin = 0; coin < 20; ++coin)
        scoreCalculator->PickupCoin();
    ASSERT_GT(scoreCalculator->GetScore(), 500);
    EXPECT_EQ(piece.GetWeight(), 1 * kSpawnWeightUnit);
    progress.SetBatchStart(201);
    EXPECT_EQ(piece.GetWeight(), 2 * kSpawnWeightUnit);
}

TEST_F(GridDataTest, AProgressiveWeightWithoutACourseProgressFailsClearly) {
    GridData& piece = Piece(*fixed);
    try {
        piece.GetWeight();
        FAIL() << "read a progressive weight without a course progress";
    } catch (const std::logic_error& error) {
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

TEST_F(GridDataTest, RandomizeOrientationDrawsOnceForEveryPieceFromTheCourseStream) {
    Poolers::CourseRandomDraws draws("obstacles");
    Poolers::CourseRandomDraws twin("obstacles");
    draws.Seed(1234);
    twin.Seed(1234);
    engine.GetRandom().InitState(99);
    Random engineTwin(99);

    GridData& still = Piece(*fixed);
    still.RandomizeOrientation(draws);
    EXPECT_EQ(still.orientation, Orientation::RIGHT);
    twin.Range(0, 2);

    GridData& turning = Piece(*flippable);
    for (int i = 0; i < 20; ++i) {
        turning.RandomizeOrientation(draws);
        const Orientation expected = twin.Range(0, 2) == 1 ? Orientation::RIGHT : Orientation::LEFT;
        EXPECT_EQ(turning.orientation, expected) << "draw " << i;
    }
    // Both kinds took exactly their one draw each time, and none from the game's generator.
    EXPECT_EQ(draws.Range(0, 1000), twin.Range(0, 1000));
    EXPECT_EQ(engine.GetRandom().Range(0, 1000), engineTwin.Range(0, 1000));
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
    EXPECT_EQ(static_cast<GridData*>(pickup)->courseProgress, nullptr);

    GameObject& other = scene().CreateObject("Other");
    auto* bound = other.AddComponent<Pickup>();
    bound->Bind(progress);
    EXPECT_EQ(static_cast<GridData*>(bound)->courseProgress, &progress);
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
