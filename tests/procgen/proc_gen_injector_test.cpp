#include "procgen/proc_gen_injector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>

#include "platform/core/random.h"
#include "procgen/catalogue_fixture.h"
#include "procgen/poolers/pooler.h"

namespace Halbrook::Flow {
namespace {

using ProcGen::Elements::GridData;
using ProcGen::Elements::NodeRiskState;
using ProcGen::Poolers::Pooler;

class ProcGenInjectorTest : public ProcGen::Testing::CatalogueTest {
  protected:
    // A missing index throws from at(), and a pool of another type throws std::bad_cast from the
    // reference cast, so a wrong wiring fails the test instead of yielding a bad pointer.
    const Pooler& PoolAt(std::size_t index) const {
        return dynamic_cast<const Pooler&>(*procEvents.poolers.at(index));
    }
    // Counts free and placed copies alike. Templates are dormant and don't appear among the
    // scene's components.
    std::size_t LiveCopies() const { return scene->FindComponents<GridData>().size(); }
    // A level start as the run flow makes it, with the player at z 0.
    void StartLevel() {
        // The reset comes first so that copies from an earlier level are free and the chains are
        // rewound before the new area is laid.
        procEvents.ResetAll();
        procEvents.GenerateInitial({0.0f, 0.5f, 0.0f}, 20);
    }
    std::vector<ProcGenInjector::ActivePiece> Placed(const std::string& templateName) const {
        std::vector<ProcGenInjector::ActivePiece> placed;
        for (const auto& piece : injector->ActivePieces())
            if (piece.templateName == templateName) placed.push_back(piece);
        return placed;
    }

    // The base fixture is set up first because the injector's construction dereferences spawnData.
    void SetUp() override {
        CatalogueTest::SetUp();
        injector = std::make_unique<ProcGenInjector>(*spawnData, procEvents, scoreCalculator);
    }

    // As a member of the derived fixture it is destroyed before the base's procEvents and
    // scoreCalculator, which were handed to it.
    std::unique_ptr<ProcGenInjector> injector;
};

TEST_F(ProcGenInjectorTest, DefaultsMakeTenCopiesPerPoolAndRegisterThreeChains) {
    OneOfEachKind();
    injector->BindAll();

    EXPECT_EQ(LiveCopies(), 40u);
    ASSERT_EQ(procEvents.poolers.size(), 4u);
    // Coins, obstacles, paths, backdrops: the order of taking back.
    EXPECT_EQ(PoolAt(0).spawnableModel, spawnData->templates->pickups[0]);
    EXPECT_EQ(PoolAt(1).spawnableModel, spawnData->templates->obstacles[0]);
    EXPECT_EQ(PoolAt(2).spawnableModel, spawnData->templates->paths[0]);
    EXPECT_EQ(PoolAt(3).spawnableModel, spawnData->templates->backdrops[0]);
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(PoolAt(i).DespawnDistanceFromPlayer, 20.0f) << i;

    ASSERT_EQ(procEvents.spawners.size(), 3u);
    struct Chain {
        int offset, buffer, batchHeight, lastZ;
        bool initialArea;
    };
    const Chain expected[] = {{5, 40, 40, 0, false}, {0, 50, 40, 0, true}, {0, 50, 40, 0, true}};
    for (std::size_t i = 0; i < 3; ++i) {
        const ProcGen::SpawnerData& chain = procEvents.spawners[i];
        EXPECT_EQ(chain.generationOffset, expected[i].offset) << i;
        EXPECT_EQ(chain.generationBuffer, expected[i].buffer) << i;
        EXPECT_EQ(chain.batchHeight, expected[i].batchHeight) << i;
        EXPECT_EQ(chain.lastZGenerated, expected[i].lastZ) << i;
        EXPECT_EQ(chain.isInitialAreaSpawner, expected[i].initialArea) << i;
    }
    // Only the obstacle templates read where the course is being laid.
    EXPECT_NE(spawnData->templates->obstacles[0]->courseProgress, nullptr);
    EXPECT_EQ(spawnData->templates->paths[0]->courseProgress, nullptr);
}

TEST_F(ProcGenInjectorTest, LevelStartLaysPathsAndBackdropsAndObstaclesFollowFromTwentyFive) {
    OneOfEachKind();
    injector->BindAll();
    StartLevel();

    // Ten 4 m segments end to end from z 0; backdrops in pairs, the mirrored one a row on.
    std::vector<float> pathZ;
    for (const auto& piece : Placed("Path"))
        pathZ.push_back(piece.position.z);
    // Sorted because the check is about where the segments lie, not the order in which
    // ActivePieces lists them. Ten segments of 4 fill the batch of 40.
    std::sort(pathZ.begin(), pathZ.end());
    EXPECT_EQ(pathZ, (std::vector<float>{0, 4, 8, 12, 16, 20, 24, 28, 32, 36}));
    EXPECT_EQ(Placed("Backdrop").size(), 10u);
    EXPECT_TRUE(Placed("Wall").empty());

    // The level start left the obstacle chain's end at 20; with its offset of 5 the first batch
    // starts at 25.
    Move(0.5f);
    const auto walls = Placed("Wall");
    ASSERT_FALSE(walls.empty());
    for (const auto& wall : walls)
        EXPECT_GE(wall.position.z, 25.0f);
}

TEST_F(ProcGenInjectorTest, CoinsUseTheLastPickupTemplateAndCreditTheScore) {
    OneOfEachKind();
    auto& second = Template<ProcGen::Elements::Coin>("GoldCoin", Matrix(1));
    spawnData->templates->pickups.push_back(&second);
    injector->BindAll();

    // Of two pickup templates the pool takes the last one, and the names below show that no copy
    // was made from the first.
    EXPECT_EQ(PoolAt(0).spawnableModel, &second);
    const auto coins = scene->FindComponents<ProcGen::Elements::Coin>();
    ASSERT_EQ(coins.size(), 10u);
    for (const auto* coin : coins) {
        EXPECT_EQ(coin->GetGameObject().Name(), "GoldCoin");
        EXPECT_EQ(coin->Pickup::scoreCalculator, &scoreCalculator);
    }
}

TEST_F(ProcGenInjectorTest, NewCoinChancesTakeEffectOnlyWhenTheChainsAreWiredAgain) {
    // Each wall leaves one Risky cell right behind it, in its own column.
    spawnData->templates->pickups = {&Template<ProcGen::Elements::Coin>("Coin", Matrix(1))};
    spawnData->templates->obstacles = {
        &Template<GridData>("Wall", Matrix(1, 0, 1, NodeRiskState::Risky))};
    spawnData->templates->paths = {&Template<ProcGen::Elements::Path>("Path", Matrix(4))};
    spawnData->templates->backdrops = {
        &Template<ProcGen::Elements::Backdrop>("Backdrop", Matrix(4))};
    // The coin pool is as large as the wall pool, so a wall without a coin can't be put down to a
    // pool that ran out.
    spawnData->obstaclePoolSize = 40;
    spawnData->pickupPoolSize = 40;
    spawnData->coinSpawnRiskyChance = 0.0f;
    injector->BindAll();
    StartLevel();

    // Set after BindAll, so the wired chains still work with a chance of 0.
    spawnData->coinSpawnRiskyChance = 1.0f;
    Move(0.5f);
    // At z 30 the obstacle buffer reaches to 70, past the end of the first batch, so a second one
    // is laid. An end beyond 70 proves it, and neither batch may hold a coin.
    Move(30.0f);
    EXPECT_GT(procEvents.spawners[0].lastZGenerated, 70);
    EXPECT_TRUE(Placed("Coin").empty());

    // The new wiring picks up the chance of 1. The reset in StartLevel then frees the old walls,
    // so the ones found below belong to the new batch.
    injector->ResetObstacleBinds();
    StartLevel();
    Move(0.5f);
    const auto walls = Placed("Wall");
    ASSERT_FALSE(walls.empty());
    // Pieces stand on whole cells, so their float coordinates can be compared exactly.
    std::set<std::pair<float, float>> coinCells;
    for (const auto& coin : Placed("Coin"))
        coinCells.insert({coin.position.x, coin.position.z});
    // The batch covers rows 25 to 64: a wall on its last row has its Risky cell cut off.
    std::size_t risky = 0;
    for (const auto& wall : walls) {
        // A wall at 63 has its Risky cell at 64 and counts; for a wall at 64 the cell would be at
        // 65, outside the batch.
        if (wall.position.z + 1.0f > 64.0f) continue;
        ++risky;
        EXPECT_TRUE(coinCells.count({wall.position.x, wall.position.z + 1.0f}))
            << "no coin behind the wall at " << wall.position.x << ", " << wall.position.z;
    }
    // Equal counts rule out coins in cells other than those behind the walls.
    EXPECT_EQ(coinCells.size(), risky);
}

TEST_F(ProcGenInjectorTest, WiringAgainReleasesTheOldPoolsAndTheirCopies) {
    OneOfEachKind();
    injector->BindAll();
    StartLevel();
    Move(0.5f);
    ASSERT_FALSE(injector->ActivePieces().empty());

    injector->ResetObstacleBinds();

    // One wiring's pools and chains, and the old copies off the course at once.
    EXPECT_EQ(procEvents.poolers.size(), 4u);
    EXPECT_EQ(procEvents.spawners.size(), 3u);
    EXPECT_TRUE(injector->ActivePieces().empty());
    // They leave the scene with the frame: only the new wiring's copies stay.
    scene->FlushDestroyed();
    EXPECT_EQ(LiveCopies(), 40u);
    StartLevel();
    Move(0.5f);
    EXPECT_FALSE(injector->ActivePieces().empty());
}

TEST_F(ProcGenInjectorTest, WiringDrawsNoRandomNumbers) {
    OneOfEachKind();
    // A copy of the generator, taken before the wiring. Had BindAll drawn a number, the engine's
    // generator would be a step ahead and the next values would differ.
    Random before = engine.GetRandom();

    injector->BindAll();

    EXPECT_EQ(engine.GetRandom().Value(), before.Value());
}

TEST_F(ProcGenInjectorTest, AMissingCoinTemplateStopsTheWiringBeforeTheChainsAreRegistered) {
    OneOfEachKind();
    spawnData->templates->pickups.clear();

    try {
        injector->BindAll();
        FAIL() << "an empty pickup list with copies to make must stop the wiring";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Spawnable Model missing!");
    }
    // The pools are registered before the coin copies are made, so the failure leaves four pools
    // but no chain to generate from them.
    EXPECT_EQ(procEvents.poolers.size(), 4u);
    EXPECT_TRUE(procEvents.spawners.empty());

    // Without coins to make, an empty pickup list is fine: obstacles simply get none.
    spawnData->pickupPoolSize = 0;
    injector->ResetObstacleBinds();
    EXPECT_EQ(procEvents.spawners.size(), 3u);
}

TEST_F(ProcGenInjectorTest, AnEmptyKindGeneratesNothingAndItsChainMovesByItsOffset) {
    OneOfEachKind();
    spawnData->templates->obstacles.clear();
    injector->BindAll();
    StartLevel();

    // An empty obstacle list doesn't throw as an empty pickup list does. The chain's end goes from
    // 20 to 25 to 30: both movements find it within the buffer of 40, and the batch adds no rows
    // to the offset.
    Move(0.5f);
    Move(1.5f);

    EXPECT_EQ(procEvents.spawners[0].lastZGenerated, 30);
    EXPECT_FALSE(Placed("Path").empty());
}

TEST_F(ProcGenInjectorTest, ActivePiecesListsPlacedCopiesByTemplateName) {
    OneOfEachKind();
    injector->BindAll();
    EXPECT_TRUE(injector->ActivePieces().empty());

    StartLevel();

    const auto pieces = injector->ActivePieces();
    // Ten paths and ten backdrops; obstacles and coins wait for the first movement.
    EXPECT_EQ(pieces.size(), 20u);
    const auto paths = Placed("Path");
    ASSERT_EQ(paths.size(), 10u);
    EXPECT_EQ(paths.front().position, (Vec3{0.0f, 0.0f, 0.0f}));
}

}  // namespace
}  // namespace Halbrook::Flow
