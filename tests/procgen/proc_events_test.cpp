/*
 * Sends player movement through a real MoveEvents to a ProcEvents whose chains and pools are
 * recorders, then compares their shared journal with the calls expected. GenerateInitial lays the
 * initial area and starts the listening; from then on a movement first offers the chains a batch,
 * then passes the player's position to the pools, until ResetAll stops it. Some cases write
 * lastZGenerated directly, to put a chain just inside or just outside its buffer.
 */
#include "procgen/proc_events.h"

#include <gtest/gtest.h>

#include "player/dynamic_move_data.h"
#include "player/events/move_events.h"
#include "procgen/recording_chain.h"

namespace Halbrook::ProcGen {
namespace {

using Testing::Journal;
using Testing::RecordingPool;
using Testing::RecordingSpawner;

// The three chains and a pool per chain, registered the way the wiring registers them.
class ProcEventsTest : public ::testing::Test {
  protected:
    // Registration order fixes the indices used below: 0 obstacles, 1 paths, 2 backdrops. The
    // obstacle chain leaves a gap of 5 before a batch and looks 40 ahead, the other two leave no
    // gap and look 50 ahead.
    void SetUp() override {
        procEvents.AddPoolingListener(obstaclePool);
        procEvents.AddPoolingListener(pathPool);
        procEvents.AddSpawningListener(SpawnerData(obstacles, 5, 40, 40, 0), false);
        procEvents.AddSpawningListener(SpawnerData(paths, 0, 50, 40, 0), true);
        procEvents.AddSpawningListener(SpawnerData(backdrops, 0, 50, 40, 0), true);
    }

    void Move(float z) { moveEvents.NotifyPositionChanged({0.0f, 0.5f, z}); }
    int LastZ(std::size_t chain) const { return procEvents.spawners[chain].lastZGenerated; }

    // The journal comes first because the recorders keep a reference to it. moveEvents likewise
    // precedes procEvents, which is built from it.
    Journal journal;
    DynamicMoveData dMoveData;
    Player::Events::MoveEvents moveEvents{dMoveData};
    ProcEvents procEvents{moveEvents};
    RecordingSpawner obstacles{journal, "obstacles"};
    RecordingSpawner paths{journal, "paths"};
    RecordingSpawner backdrops{journal, "backdrops"};
    RecordingPool obstaclePool{journal, "obstaclePool"};
    RecordingPool pathPool{journal, "pathPool"};
};

TEST_F(ProcEventsTest, IgnoresMovementUntilTheInitialAreaIsLaid) {
    Move(5.0f);
    EXPECT_TRUE(journal.empty());

    // Here the movement is ignored for another reason than above: the listening had started, and
    // the reset ended it.
    procEvents.GenerateInitial({0.0f, 0.5f, 0.0f}, 20);
    procEvents.ResetAll();
    journal.clear();
    Move(5.0f);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ProcEventsTest, InitialAreaChainsStartAtZeroAndObstaclesWaitAtTheOffset) {
    procEvents.ResetAll();
    journal.clear();

    // The initial-area chains start at 0 although the player stands at 3.6, and end at 0 + 40. The
    // obstacle chain lays nothing and just has its end set to the second argument, 20.
    procEvents.GenerateInitial({0.0f, 0.5f, 3.6f}, 20);

    EXPECT_EQ(journal, (Journal{"paths.SpawnGrid(0, 10, 40)", "backdrops.SpawnGrid(0, 10, 40)",
                                "obstaclePool.TryDespawning(3.600000)",
                                "pathPool.TryDespawning(3.600000)"}));
    EXPECT_EQ(LastZ(0), 20);
    EXPECT_EQ(LastZ(1), 40);
    EXPECT_EQ(LastZ(2), 40);
}

TEST_F(ProcEventsTest, FirstMovementLaysTheFirstObstacleBatchAtTwentyFive) {
    procEvents.ResetAll();
    procEvents.GenerateInitial({0.0f, 0.5f, 0.0f}, 20);
    journal.clear();

    // Obstacles end at 20, short of 0 + 40, so a batch starts after the gap at 25 and ends at 65.
    // Paths and backdrops end at 40, short of 0 + 50, and go on from there.
    Move(0.1f);

    // Chains first, in registration order, then the pools.
    EXPECT_EQ(journal,
              (Journal{"obstacles.SpawnGrid(25, 10, 40)", "paths.SpawnGrid(40, 10, 40)",
                       "backdrops.SpawnGrid(40, 10, 40)", "obstaclePool.TryDespawning(0.100000)",
                       "pathPool.TryDespawning(0.100000)"}));
    EXPECT_EQ(LastZ(0), 65);
}

TEST_F(ProcEventsTest, TruncatesThePlayersZTowardZero) {
    procEvents.GenerateInitial({0.0f, 0.5f, 0.0f}, 20);
    // With the other two chains far ahead, the path chain alone can lay a batch.
    procEvents.spawners[0].lastZGenerated = 1000;
    procEvents.spawners[2].lastZGenerated = 1000;
    // 50 m ahead of 12 but not of 13.
    procEvents.spawners[1].lastZGenerated = 62;
    journal.clear();
    Move(12.9f);
    EXPECT_EQ(journal, (Journal{"obstaclePool.TryDespawning(12.900000)",
                                "pathPool.TryDespawning(12.900000)"}));

    // 50 m ahead of -1 but not of 0.
    procEvents.spawners[1].lastZGenerated = 49;
    journal.clear();
    // Cut to 0, the player's z reaches 0 + 50, past the end at 49, so a batch is due. Rounding
    // down would give -1 + 50 = 49 and no batch.
    Move(-0.7f);
    EXPECT_EQ(journal,
              (Journal{"paths.SpawnGrid(49, 10, 40)", "obstaclePool.TryDespawning(-0.700000)",
                       "pathPool.TryDespawning(-0.700000)"}));
}

TEST_F(ProcEventsTest, ResetStopsListeningRewindsEveryChainAndFreesEveryPool) {
    procEvents.GenerateInitial({0.0f, 0.5f, 0.0f}, 20);
    Move(1.0f);
    journal.clear();

    procEvents.ResetAll();

    EXPECT_EQ(journal, (Journal{"obstaclePool.DespawnAll", "pathPool.DespawnAll"}));
    // The movement to 1 had laid batches, so ends of 0 can only come from the reset.
    for (std::size_t chain = 0; chain < 3; ++chain)
        EXPECT_EQ(LastZ(chain), 0) << chain;
    journal.clear();
    Move(2.0f);
    EXPECT_TRUE(journal.empty());
}

TEST_F(ProcEventsTest, ClearSubsDropsTheChainsButKeepsThePools) {
    procEvents.ClearSubs();
    EXPECT_TRUE(procEvents.spawners.empty());

    procEvents.GenerateInitial({0.0f, 0.5f, 0.0f}, 20);
    procEvents.DespawnAll();

    EXPECT_EQ(journal,
              (Journal{"obstaclePool.TryDespawning(0.000000)", "pathPool.TryDespawning(0.000000)",
                       "obstaclePool.DespawnAll", "pathPool.DespawnAll"}));
}

TEST_F(ProcEventsTest, RegistrationDecidesWhetherAChainLaysTheInitialArea) {
    // The record's own flag is the opposite of the argument passed with it, which shows that the
    // argument overwrites it.
    SpawnerData record(obstacles, 0, 50, 40, 0);
    record.isInitialAreaSpawner = true;
    procEvents.ClearSubs();

    procEvents.AddSpawningListener(record, false);
    procEvents.AddSpawningListener(SpawnerData(paths, 0, 50, 40, 0), true);

    EXPECT_FALSE(procEvents.spawners[0].isInitialAreaSpawner);
    EXPECT_TRUE(procEvents.spawners[1].isInitialAreaSpawner);
}

}  // namespace
}  // namespace Halbrook::ProcGen
