#include "procgen/poolers/pooler.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/prefs/memory_prefs.h"
#include "player/dynamic_move_data.h"
#include "player/events/move_events.h"
#include "procgen/elements/coin.h"
#include "procgen/poolers/coin_pooler.h"
#include "procgen/poolers/obs_pooler.h"
#include "procgen/poolers/piece_rig.h"
#include "procgen/poolers/test_matrix.h"
#include "score/score_calculator.h"

namespace Halbrook::ProcGen::Poolers {
namespace {

using Elements::GridData;
using Elements::ISpawnable;
using Testing::MakePlainMatrix;

class PoolerTest : public Testing::PieceRig {
  protected:
    // A piece 4 rows long: its far end lies 4 m beyond its root.
    std::unique_ptr<Elements::GridMatrix> matrix =
        MakePlainMatrix(3, 6, {.rootX = 1, .rootZ = 1, .concreteWidth = 1, .concreteHeight = 4});

    // Sets the template before filling, as a pool without one refuses to fill.
    ObsPooler& MakePool(int size, int weight = 1) {
        pooler.SetSpawnable(&MakeTemplate("Wall", *matrix, weight));
        pooler.CreateSpawnables(size);
        return pooler;
    }
    // Ends because each call reserves a copy, so the pool runs dry and returns null.
    std::vector<ISpawnable*> TakeAll(int maxHeight) {
        std::vector<ISpawnable*> taken;
        while (ISpawnable* piece = pooler.GetSpawnable(maxHeight))
            taken.push_back(piece);
        return taken;
    }

    ObsPooler pooler;
};

TEST_F(PoolerTest, ClonesTheTemplateIntoFreeHiddenCopies) {
    MakePool(3);
    ASSERT_EQ(scene().RootCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        GameObject& copy = scene().Root(i);
        EXPECT_FALSE(copy.IsTemplate());
        EXPECT_FALSE(copy.ActiveSelf());
        ASSERT_NE(copy.GetComponent<GridData>(), nullptr);
        EXPECT_TRUE(copy.GetComponent<GridData>()->IsAvailableToSpawn());
        // The template itself is never lent out; it stays a separate object from the copies.
        EXPECT_NE(copy.GetComponent<GridData>(), pooler.spawnableModel);
    }
    EXPECT_EQ(pooler.CurrentlyAvailable(4), 3);
}

TEST_F(PoolerTest, RefillingReplacesTheCopiesItHandsOut) {
    MakePool(2);
    pooler.CreateSpawnables(1);
    EXPECT_EQ(pooler.CurrentlyAvailable(4), 1);
    // The old copies are still scene roots 0 and 1, so the new one is root 2, and only that one is
    // handed out.
    EXPECT_EQ(pooler.GetSpawnable(4), scene().Root(2).GetComponent<GridData>());
}

TEST_F(PoolerTest, AMissingTemplateStopsTheFillingWithItsMessage) {
    // Sizes of zero or less return quietly even without a template; the missing template matters
    // only when there is something to clone.
    pooler.CreateSpawnables(0);
    pooler.CreateSpawnables(-2);
    EXPECT_EQ(scene().RootCount(), 0u);
    try {
        pooler.CreateSpawnables(2);
        FAIL() << "a pool without template was filled";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Spawnable Model missing!");
    }
    // The check comes before any cloning, so a failed fill leaves nothing behind in the scene.
    EXPECT_EQ(scene().RootCount(), 0u);
}

class NotAGridData final : public ISpawnable {
  public:
    void Spawn(Vec3) override {}
    void Despawn() override {}
    Vec2 GetFullDimensions() const override { return {}; }
    Vec2 GetConcreteDimensions() const override { return {}; }
    Elements::SpawnWeight GetWeight() const override { return Elements::kSpawnWeightUnit; }
    const Elements::GridMatrix* GetMatrix() const override { return nullptr; }
    Vec3 CurrentPosition() const override { return {}; }
    bool IsAvailableToSpawn() const override { return true; }
    void ReserveForSpawning() override {}
    void SetOrientation(Elements::Orientation) override {}
    void RandomizeOrientation(Poolers::IRandomDraws&) override {}
    void Bind(const CourseProgress&) override {}
};

TEST_F(PoolerTest, RefusesATemplateThatIsNoGridData) {
    NotAGridData stranger;
    EXPECT_THROW(pooler.SetSpawnable(&stranger), std::invalid_argument);
}

TEST_F(PoolerTest, HandsOutTheEarliestFreeFittingCopyReserved) {
    MakePool(3);
    std::vector<ISpawnable*> taken = TakeAll(4);
    ASSERT_EQ(taken.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(taken[i], scene().Root(i).GetComponent<GridData>());
        EXPECT_FALSE(taken[i]->IsAvailableToSpawn());
        // Reserved, not placed: the copy stays hidden until a spawner places it.
        EXPECT_FALSE(scene().Root(i).ActiveSelf());
    }
    taken[1]->Despawn();
    // The copy was freed on the piece, not through the pool, and the pool still finds it. It is
    // the only free one, so it must come back.
    EXPECT_EQ(pooler.GetSpawnable(40), taken[1]);
}

TEST_F(PoolerTest, AShortSpaceFitsNoCopy) {
    MakePool(3);
    pooler.GetSpawnable(4)->Spawn({0, 0, 10});
    // The matrix has 6 rows but a concrete height of 4, and the concrete height decides: a space
    // of 3 is too short, while 4 is enough.
    EXPECT_EQ(pooler.CurrentlyAvailable(3), 0);
    EXPECT_EQ(pooler.GetAvailableWeightSum(3), 0);
    EXPECT_EQ(pooler.GetSpawnable(3), nullptr);
    // Two and not three, since the placed copy counts as taken whatever the space.
    EXPECT_EQ(pooler.CurrentlyAvailable(4), 2);
}

TEST_F(PoolerTest, RunningOutOfCopiesGivesNone) {
    MakePool(2);
    EXPECT_EQ(TakeAll(40).size(), 2u);
    EXPECT_EQ(pooler.GetSpawnable(40), nullptr);
    EXPECT_EQ(pooler.CurrentlyAvailable(40), 0);
}

TEST_F(PoolerTest, WeightSumReadsTheTemplatesCurrentWeight) {
    MakePool(4, 3);
    pooler.GetSpawnable(40);
    EXPECT_EQ(pooler.GetAvailableWeightSum(40), 9000);
    // As the tuning overlay edits it: the next request counts the new weight.
    pooler.spawnableModel->weight = 5;
    EXPECT_EQ(pooler.GetAvailableWeightSum(40), 15000);
}

struct DespawnCase {
    float referenceZ;
    bool takenBack;
};

class PoolerDespawnTest : public PoolerTest, public ::testing::WithParamInterface<DespawnCase> {};

// A piece rooted at z 10 with a forward extent of 4 ends at z 14; the despawn distance is 20.
TEST_P(PoolerDespawnTest, TakesBackPiecesWhoseFarEndLiesBeyondTheDistance) {
    MakePool(2);
    pooler.DespawnDistanceFromPlayer = 20.0f;
    ISpawnable* placed = pooler.GetSpawnable(40);
    placed->Spawn({7, 0, 10});
    // Placed once, then reserved again for a batch that never placed it.
    ISpawnable* reserved = pooler.GetSpawnable(40);
    reserved->Spawn({0, 0, 10});
    reserved->Despawn();
    // The first copy is placed, so the freed second one is the earliest available and comes back.
    // It still has its old position at z 10, which is what the distance check reads.
    ASSERT_EQ(pooler.GetSpawnable(40), reserved);

    // The odd x and y show that distance is measured along z alone.
    pooler.TryDespawning({-50, 3, GetParam().referenceZ});

    EXPECT_EQ(placed->IsAvailableToSpawn(), GetParam().takenBack);
    EXPECT_EQ(reserved->IsAvailableToSpawn(), GetParam().takenBack);
    // Only the placed copy is visible beforehand; taking it back must also hide it.
    EXPECT_EQ(scene().Root(0).ActiveSelf(), !GetParam().takenBack);
}

// The distance must be exceeded, not just reached: 34 - 14 = 20 keeps the piece, 34.01 - 14 =
// 20.01 takes it back.
INSTANTIATE_TEST_SUITE_P(FarEnd, PoolerDespawnTest,
                         ::testing::Values(DespawnCase{34.0f, false}, DespawnCase{34.01f, true},
                                           DespawnCase{14.0f, false}, DespawnCase{100.0f, true}));

// Taking back looks only at the copies the pool handed out; it must take back exactly what a
// look at every copy would: placed, reserved, freed on their own (a coin picked up) and
// handed out again, over many rounds.
TEST_F(PoolerTest, TakesBackWhatALookAtEveryCopyWould) {
    MakePool(12);
    pooler.DespawnDistanceFromPlayer = 20.0f;
    std::vector<ISpawnable*> copies;
    for (std::size_t i = 0; i < 12; ++i)
        copies.push_back(scene().Root(i).GetComponent<GridData>());
    for (int round = 0; round < 60; ++round) {
        // The player advances 10 m a round, so a piece placed at z 0 ends at 4, survives z 20 with
        // a gap of 16 and is taken back at z 30 with a gap of 26.
        const float playerZ = static_cast<float>(round * 10);
        for (int taken = 0; taken < round % 4; ++taken) {
            if (ISpawnable* piece = pooler.GetSpawnable(40))
                piece->Spawn({0, 0, playerZ + static_cast<float>(10 * taken)});
        }
        // Every fifth round reserves a copy without placing it, so it keeps its earlier position.
        if (round % 5 == 0) pooler.GetSpawnable(40);
        // Frees a copy behind the pool's back, skipping free ones, so the pool's record of lent
        // copies must cope with pieces that came back unannounced.
        if (round % 7 == 0 && !copies[round % 12]->IsAvailableToSpawn())
            copies[round % 12]->Despawn();

        // Worked out before TryDespawning, which changes the availability read here. Copies that
        // are already free must stay free.
        std::vector<bool> expected;
        for (ISpawnable* copy : copies) {
            const float farEnd = copy->CurrentPosition().z + copy->GetConcreteDimensions().y;
            expected.push_back(copy->IsAvailableToSpawn() || playerZ - farEnd > 20.0f);
        }
        pooler.TryDespawning({0, 0, playerZ});
        for (std::size_t i = 0; i < copies.size(); ++i)
            EXPECT_EQ(copies[i]->IsAvailableToSpawn(), expected[i])
                << "copy " << i << ", round " << round;
    }
}

TEST_F(PoolerTest, DespawnAllFreesPlacedAndReservedCopies) {
    MakePool(3);
    pooler.GetSpawnable(40)->Spawn({0, 0, 5});
    pooler.GetSpawnable(40);
    pooler.DespawnAll();
    EXPECT_EQ(pooler.CurrentlyAvailable(40), 3);
    EXPECT_FALSE(scene().Root(0).ActiveSelf());
}

TEST_F(PoolerTest, PlayingMakesAndDestroysNoSceneObjects) {
    MakePool(3);
    pooler.DespawnDistanceFromPlayer = 20.0f;
    for (int z = 0; z < 400; z += 8) {
        // The pool does run dry: a piece at z 0 ends at 4 and is taken back only at z 32, so the
        // requests at z 24 and 32 get null.
        if (ISpawnable* piece = pooler.GetSpawnable(40)) piece->Spawn({0, 0, float(z)});
        pooler.TryDespawning({0, 0, float(z)});
        engine.Frame(0.02f);
    }
    EXPECT_EQ(scene().RootCount(), 3u);
    pooler.DespawnAll();
    EXPECT_EQ(scene().RootCount(), 3u);
}

class PickupPoolerTest : public PoolerTest {
  protected:
    void SetUp() override {
        PoolerTest::SetUp();
        // The sampler becomes scene root 0, so clones made in these tests start at index 1.
        GameObject& sampler = scene().CreateObject("Sampler");
        moveEvents =
            std::make_unique<Player::Events::MoveEvents>(*sampler.AddComponent<DynamicMoveData>());
        calculator = std::make_unique<Score::ScoreCalculator>(*moveEvents, prefs);
    }

    MemoryPrefs prefs;
    std::unique_ptr<Player::Events::MoveEvents> moveEvents;
    // Built from the move events and prefs above, and declared after them so that it is destroyed
    // first.
    std::unique_ptr<Score::ScoreCalculator> calculator;
};

TEST_F(PickupPoolerTest, EveryCoinCopyCreditsTheGivenCalculator) {
    std::unique_ptr<Elements::GridMatrix> coinMatrix = MakePlainMatrix(1, 1, {});
    CoinPooler coins;
    coins.SetSpawnable(&MakeTemplate<Elements::Coin>("Coin", *coinMatrix));
    coins.CreateSpawnables(3);
    // Called after the fill, because it is the copies that receive the calculator.
    coins.SetScoreCalculator(*calculator);
    for (std::size_t i = 1; i < scene().RootCount(); ++i) {
        auto* coin = scene().Root(i).GetComponent<Elements::Coin>();
        ASSERT_NE(coin, nullptr);
        EXPECT_EQ(coin->Elements::Pickup::scoreCalculator, calculator.get());
    }
    // One sampler plus three coins: handing over the calculator creates no objects.
    EXPECT_EQ(scene().RootCount(), 4u);
}

TEST_F(PickupPoolerTest, RefusesCopiesThatAreNoPickups) {
    PickupPooler pickups;
    pickups.SetSpawnable(&MakeTemplate("Wall", *matrix));
    pickups.CreateSpawnables(2);
    // The template passes SetSpawnable because it is a GridData; the mismatch shows only when the
    // pool needs its copies to be pickups.
    EXPECT_THROW(pickups.SetScoreCalculator(*calculator), std::invalid_argument);
}

}  // namespace
}  // namespace Halbrook::ProcGen::Poolers
