/*
 * Checks when SpawnerData lays a batch and where its chain ends afterwards, with a recording
 * spawner noting the calls. TryToSpawn compares lastZGenerated with the player's z plus the
 * buffer; if the end falls short, it starts one batch at the end plus the offset and takes the row
 * the spawner returns as the new end.
 */
#include "procgen/spawner_data.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "procgen/recording_chain.h"

namespace Halbrook::ProcGen {
namespace {

using Testing::Journal;
using Testing::RecordingSpawner;

// `what` also becomes the test's name, so it must stay unique among the cases after its spaces are
// replaced.
struct TryToSpawnCase {
    const char* what;
    int lastZ;
    int offset;
    int buffer;
    int playerZ;
    // Empty when no batch is laid.
    Journal batches;
    int lastZAfter;
};

class SpawnerDataTryToSpawnTest : public ::testing::TestWithParam<TryToSpawnCase> {};

TEST_P(SpawnerDataTryToSpawnTest, LaysOneBatchOnlyWhenTheEndIsWithinTheBuffer) {
    const TryToSpawnCase& c = GetParam();
    Journal journal;
    RecordingSpawner spawner(journal, "chain");
    SpawnerData data(spawner, c.offset, c.buffer, 40, c.lastZ);

    data.TryToSpawn(c.playerZ);

    EXPECT_EQ(journal, c.batches);
    EXPECT_EQ(data.lastZGenerated, c.lastZAfter);
}

// In the first case 10 + 50 = 60 doesn't pass the end at 60; in the second 11 + 50 = 61 does, and
// the end moves to 60 + 40 = 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpawnerDataTryToSpawnTest,
    ::testing::Values(
        TryToSpawnCase{"end exactly the buffer ahead", 60, 0, 50, 10, {}, 60},
        TryToSpawnCase{"end one metre short", 60, 0, 50, 11, {"chain.SpawnGrid(60, 10, 40)"}, 100},
        TryToSpawnCase{"gap of the offset before the batch",
                       20,
                       5,
                       40,
                       0,
                       {"chain.SpawnGrid(25, 10, 40)"},
                       65},
        // Far behind: still a single batch; the following events catch up.
        TryToSpawnCase{
            "one batch however far behind", 0, 0, 50, 300, {"chain.SpawnGrid(0, 10, 40)"}, 40}),
    [](const auto& info) {
        std::string name = info.param.what;
        // GoogleTest takes letters, digits and underscores in parameter names. The cast is needed
        // because isalnum is undefined for negative char values.
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

TEST(SpawnerDataTest, TakesTheOffsetBeforeTheBuffer) {
    Journal journal;
    RecordingSpawner spawner(journal, "chain");
    // Four ints in a row are easy to swap, so each has a different value.
    SpawnerData data(spawner, 5, 40, 30, 7);

    EXPECT_EQ(data.spawner, &spawner);
    EXPECT_EQ(data.generationOffset, 5);
    EXPECT_EQ(data.generationBuffer, 40);
    EXPECT_EQ(data.batchHeight, 30);
    EXPECT_EQ(data.lastZGenerated, 7);
    EXPECT_FALSE(data.isInitialAreaSpawner);
}

TEST(SpawnerDataTest, AnEmptyBatchMovesTheChainOnByItsOffsetOnly) {
    Journal journal;
    RecordingSpawner spawner(journal, "obstacles");
    // The batch ends where it starts, as when nothing could be placed. The end creeps from 20 to
    // 25 to 30, and each try starts 5 further on.
    spawner.batchEnd = [](int startZ, int) { return startZ; };
    SpawnerData data(spawner, 5, 40, 40, 20);

    data.TryToSpawn(0);
    data.TryToSpawn(0);

    EXPECT_EQ(journal,
              (Journal{"obstacles.SpawnGrid(25, 10, 40)", "obstacles.SpawnGrid(30, 10, 40)"}));
    EXPECT_EQ(data.lastZGenerated, 30);
}

}  // namespace
}  // namespace Halbrook::ProcGen
