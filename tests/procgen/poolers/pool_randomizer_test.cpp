/*
 * Checks how PoolRandomizer picks one of several pools and passes the request on to it. The pools'
 * available weights, free fitting copies times template weight, are laid end to end in the order
 * the pools were added, and one integer draw below their sum selects the interval and so the pool.
 * The fixture fills two pools with real cloned pieces and scripts the draws, so each test can name
 * the interval it wants to hit.
 */
#include "procgen/poolers/pool_randomizer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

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
    const Elements::GridMatrix* ChosenMatrix(int draw) {
        // Replaces what is left of the script, so each call uses exactly its own draw.
        draws.ints = {draw};
        ISpawnable* chosen = randomizer.GetSpawnable(40);
        if (chosen == nullptr) return nullptr;
        // Frees the copy again, so that repeated calls see unchanged weights.
        chosen->Despawn();
        // Clones keep their template's matrix pointer, which makes it a usable mark of origin. The
        // cast holds because the poolers accept only GridData templates.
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

struct ChoiceCase {
    int heavyInUse;
    int draw;
    bool heavyChosen;
};

class PoolRandomizerChoiceTest : public PoolRandomizerTest,
                                 public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(PoolRandomizerChoiceTest, EachPoolOwnsAnIntervalOfItsFreeCopiesTimesItsWeight) {
    for (int i = 0; i < GetParam().heavyInUse; ++i)
        heavy.GetSpawnable(40);
    // With nine heavy copies in use the sum is 10 + 3 * 1 = 13; with none in use it is 10 + 3 * 10
    // = 40.
    const int total = 10 + 3 * (10 - GetParam().heavyInUse);
    EXPECT_EQ(randomizer.GetAvailableWeightSum(40), total);

    const Elements::GridMatrix* chosen = ChosenMatrix(GetParam().draw);

    EXPECT_EQ(chosen, GetParam().heavyChosen ? heavyMatrix.get() : lightMatrix.get());
    EXPECT_EQ(draws.journal, std::vector<std::string>{"int 0 " + std::to_string(total)});
}

// The cases sit on the interval edges. With no copy in use, light owns 0 to 9 and heavy 10 to 39;
// with nine heavy copies in use, heavy shrinks to 10 to 12.
INSTANTIATE_TEST_SUITE_P(Intervals, PoolRandomizerChoiceTest,
                         ::testing::Values(ChoiceCase{0, 0, false}, ChoiceCase{0, 9, false},
                                           ChoiceCase{0, 10, true}, ChoiceCase{0, 39, true},
                                           ChoiceCase{9, 9, false}, ChoiceCase{9, 10, true},
                                           ChoiceCase{9, 12, true}));

TEST_F(PoolRandomizerTest, ThePoolOfTheChoiceHandsOutItsEarliestFreeCopy) {
    // The second draw still falls to heavy: one copy is gone, the sum is 10 + 3 * 9 = 37, and 25
    // lies within 10 to 36.
    draws.ints = {25, 25};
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
    // Only heavy's 30 remain, so 0 and 29 are the first and last values that can be drawn.
    for (int draw : {0, 29})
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
