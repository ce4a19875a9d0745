#include "procgen/poolers/pool_randomizer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "procgen/course_progress.h"
#include "procgen/elements/grid_data.h"
#include "procgen/poolers/obs_pooler.h"
#include "procgen/poolers/piece_rig.h"
#include "procgen/poolers/scripted_draws.h"
#include "procgen/poolers/test_matrix.h"

namespace Halbrook::ProcGen::Poolers {
namespace {

using Elements::GridData;
using Elements::ISpawnable;
using Testing::MakePlainMatrix;

// Two obstacle templates, weights 1 and 3, ten copies each.
class PoolRandomizerTest : public Testing::PieceRig {
  protected:
    void SetUp() override {
        PieceRig::SetUp();
        light.SetSpawnable(&MakeTemplate("Light", *lightMatrix, 1));
        heavy.SetSpawnable(&MakeTemplate("Heavy", *heavyMatrix, 3));
        // The light pool is filled first, so its copies are scene roots 0 to 9 and the heavy ones
        // 10 to 19; tests below rely on those indices.
        light.CreateSpawnables(10);
        heavy.CreateSpawnables(10);
        randomizer.SetSubPooling(light);
        randomizer.SetSubPooling(heavy);
    }

    // Which template the chosen copy was cloned from.
    const Elements::GridMatrix* ChosenMatrix(std::int64_t draw) {
        draws.ints = {draw};
        ISpawnable* chosen = randomizer.GetSpawnable(40);
        if (chosen == nullptr) return nullptr;
        chosen->Despawn();
        return static_cast<GridData*>(chosen)->gridMatrix;
    }

    std::unique_ptr<Elements::GridMatrix> lightMatrix =
        MakePlainMatrix(1, 2, {.concreteHeight = 2});
    std::unique_ptr<Elements::GridMatrix> heavyMatrix =
        MakePlainMatrix(1, 2, {.concreteHeight = 2});
    ObsPooler light;
    ObsPooler heavy;
    Testing::ScriptedDraws draws;
    PoolRandomizer randomizer{draws};
};

// Draws are in thousandths of a weight.
struct ChoiceCase {
    int heavyInUse;
    std::int64_t draw;
    bool heavyChosen;
};

class PoolRandomizerChoiceTest : public PoolRandomizerTest,
                                 public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(PoolRandomizerChoiceTest, EachPoolOwnsAnIntervalOfItsFreeCopiesTimesItsWeight) {
    for (int i = 0; i < GetParam().heavyInUse; ++i)
        heavy.GetSpawnable(40);
    const std::int64_t total = 1000 * (10 + 3 * (10 - GetParam().heavyInUse));
    EXPECT_EQ(randomizer.GetAvailableWeightSum(40), total);

    const Elements::GridMatrix* chosen = ChosenMatrix(GetParam().draw);

    EXPECT_EQ(chosen, GetParam().heavyChosen ? heavyMatrix.get() : lightMatrix.get());
    EXPECT_EQ(draws.journal, std::vector<std::string>{"below " + std::to_string(total)});
}

INSTANTIATE_TEST_SUITE_P(Intervals, PoolRandomizerChoiceTest,
                         ::testing::Values(ChoiceCase{0, 0, false}, ChoiceCase{0, 9999, false},
                                           ChoiceCase{0, 10000, true}, ChoiceCase{0, 39999, true},
                                           ChoiceCase{9, 9999, false}, ChoiceCase{9, 10000, true},
                                           ChoiceCase{9, 12999, true}));

// A weight of 0.6 keeps its share, and a million per piece neither overflows the sum nor
// narrows the draw.
TEST_F(PoolRandomizerTest, FractionalAndHugeWeightsKeepTheirExactShares) {
    CourseProgress& progress = Progress();
    progress.SetBatchStart(1);
    GridData& lightModel = *light.spawnableModel;
    lightModel.Bind(progress);
    lightModel.usesProgressiveWeight = true;
    lightModel.weightController.difficultyValues = {0.6f, 0, 0, 0, 0};
    heavy.spawnableModel->weight = 0;
    EXPECT_EQ(randomizer.GetAvailableWeightSum(40), 6000);
    EXPECT_EQ(ChosenMatrix(5999), lightMatrix.get());

    lightModel.weightController.difficultyValues = {1e6f, 0, 0, 0, 0};
    heavy.spawnableModel->weight = 1'000'000;
    const std::int64_t share = 10 * std::int64_t{1'000'000'000};
    EXPECT_EQ(randomizer.GetAvailableWeightSum(40), 2 * share);
    EXPECT_EQ(ChosenMatrix(share - 1), lightMatrix.get());
    EXPECT_EQ(ChosenMatrix(share), heavyMatrix.get());
    EXPECT_EQ(ChosenMatrix(2 * share - 1), heavyMatrix.get());
}

TEST_F(PoolRandomizerTest, ThePoolOfTheChoiceHandsOutItsEarliestFreeCopy) {
    draws.ints = {25000, 25000};
    ISpawnable* first = randomizer.GetSpawnable(40);
    ISpawnable* second = randomizer.GetSpawnable(40);
    EXPECT_EQ(first, scene().Root(10).GetComponent<GridData>());
    EXPECT_EQ(second, scene().Root(11).GetComponent<GridData>());
    EXPECT_EQ(randomizer.CurrentlyAvailable(40), 18);
}

TEST_F(PoolRandomizerTest, NothingToChooseGivesNoneWithoutADraw) {
    light.spawnableModel->weight = 0;
    heavy.spawnableModel->weight = 0;
    EXPECT_EQ(randomizer.GetSpawnable(40), nullptr);
    // Weighted but too long for the space left.
    light.spawnableModel->weight = 1;
    // Both pieces are 2 rows long, so a space of 1 brings the sum to 0 despite the weight.
    EXPECT_EQ(randomizer.GetSpawnable(1), nullptr);
    EXPECT_TRUE(draws.journal.empty());
}

TEST_F(PoolRandomizerTest, APoolWithoutFreeCopiesIsNeverChosen) {
    while (light.GetSpawnable(40) != nullptr) {
    }
    for (int draw : {0, 29999})
        EXPECT_EQ(ChosenMatrix(draw), heavyMatrix.get());
}

TEST_F(PoolRandomizerTest, LeavesFillingAndTakingBackToItsPools) {
    light.GetSpawnable(40)->Spawn({0, 0, 0});
    randomizer.TryDespawning({0, 0, 1000});
    randomizer.DespawnAll();
    // Despawning and filling through the randomizer leave the pools alone: the placed light copy
    // stays out, giving 19 free, and no clones join the 20 roots.
    randomizer.CreateSpawnables(5);
    EXPECT_EQ(randomizer.CurrentlyAvailable(40), 19);
    EXPECT_EQ(scene().RootCount(), 20u);
}

}  // namespace
}  // namespace Halbrook::ProcGen::Poolers
