/*
 * Hands drawn-up node maps to the spawners and checks where the pieces land and which row is
 * returned as the batch's end. SpawnGrid gets a map from its mapper and walks the requested cells
 * row by row, placing roots and pickups with the column as x and the start plus the row as z. The
 * end is the last root's row plus its forward extent in whole rows, and BackdropSpawner takes one
 * row off that.
 */
#include "procgen/spawners/spawner.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "procgen/spawners/backdrop_spawner.h"
#include "procgen/spawners/laid_out_batch.h"
#include "procgen/spawners/obs_spawner.h"
#include "procgen/spawners/path_spawner.h"

namespace Halbrook::ProcGen::Spawners {
namespace {

using Testing::LaidOutBatch;
using Testing::PlacedPiece;

TEST(SpawnerTest, PlacesEachRootAndPickupAtItsCellAlongTheBatch) {
    LaidOutBatch batch(10, 40);
    PlacedPiece wall(3.9f);
    PlacedPiece coin(1.0f);
    PlacedPiece sideCoin(1.0f);
    batch.Root(4, 7, wall);
    batch.Pickup(4, 7, coin);
    batch.Pickup(9, 0, sideCoin);
    ObsSpawner spawner;
    spawner.SetMapper(batch);

    const int end = spawner.SpawnGrid(25, 10, 40);

    EXPECT_EQ(batch.requests, (std::vector<LaidOutBatch::Request>{{10, 40}}));
    EXPECT_EQ(wall.placements, (std::vector<Vec3>{{7.0f, 0.0f, 29.0f}}));
    EXPECT_EQ(coin.placements, wall.placements);
    EXPECT_EQ(sideCoin.placements, (std::vector<Vec3>{{0.0f, 0.0f, 34.0f}}));
    // The wall stands at 25 + 4 = 29 and its extent of 3.9 counts as 3, so the end is 32. The side
    // coin at 34 lies beyond it, since pickups don't move the end.
    EXPECT_EQ(end, 25 + 4 + 3);
}

TEST(SpawnerTest, EndsAtTheLastRootInRowOrderNotTheFurthestEnd) {
    LaidOutBatch batch(10, 40);
    PlacedPiece longTrain(20.0f);
    PlacedPiece shortWall(1.0f);
    // A piece's forward extent counts in whole rows.
    PlacedPiece sand(2.9f);
    batch.Root(2, 1, longTrain);
    batch.Root(5, 9, shortWall);
    batch.Root(5, 3, sand);
    PathSpawner spawner;
    spawner.SetMapper(batch);

    // Row 5 is walked by column, so shortWall at 9 comes after sand at 3 and sets the end at 106.
    // Sand would give 107 and the long train 122.
    EXPECT_EQ(spawner.SpawnGrid(100, 10, 40), 100 + 5 + 1);
}

TEST(SpawnerTest, ABatchWithoutRootsEndsAtItsStart) {
    LaidOutBatch batch(10, 40);
    PlacedPiece coin(1.0f);
    batch.Pickup(3, 3, coin);
    PathSpawner paths;
    paths.SetMapper(batch);
    BackdropSpawner backdrops;
    backdrops.SetMapper(batch);

    EXPECT_EQ(paths.SpawnGrid(40, 10, 40), 40);
    // No step back for the mirrored partner when nothing was placed: the chain stays put.
    EXPECT_EQ(backdrops.SpawnGrid(40, 10, 40), 40);
}

TEST(SpawnerTest, BackdropBatchEndsOneRowBeforeItsLastMirroredPiece) {
    LaidOutBatch batch(10, 40);
    PlacedPiece right(4.0f);
    PlacedPiece left(4.0f);
    batch.Root(36, 0, right);
    batch.Root(37, 9, left);
    BackdropSpawner backdrops;
    backdrops.SetMapper(batch);
    Spawner plain;
    plain.SetMapper(batch);

    // The right piece ends at row 36 + 4 = 40, its mirrored partner at 37 + 4 = 41. With one row
    // taken off, the next batch starts flush with the right piece.
    EXPECT_EQ(backdrops.SpawnGrid(80, 10, 40), 80 + 40);
    EXPECT_EQ(plain.SpawnGrid(80, 10, 40), 80 + 41);
    EXPECT_EQ(left.placements.front(), (Vec3{9.0f, 0.0f, 117.0f}));
}

TEST(SpawnerTest, WalksOnlyTheRequestedCells) {
    // The map is larger than the request both ways. Row 39, column 9 is the last cell asked for;
    // the other two roots lie outside it, one by row and one by column.
    LaidOutBatch batch(12, 50);
    PlacedPiece inside(1.0f);
    PlacedPiece beyondTheRows(1.0f);
    PlacedPiece beyondTheColumns(1.0f);
    batch.Root(39, 9, inside);
    batch.Root(45, 0, beyondTheRows);
    batch.Root(0, 11, beyondTheColumns);
    Spawner spawner;
    spawner.SetMapper(batch);

    EXPECT_EQ(spawner.SpawnGrid(0, 10, 40), 40);
    EXPECT_EQ(inside.placements.size(), 1u);
    EXPECT_TRUE(beyondTheRows.placements.empty());
    EXPECT_TRUE(beyondTheColumns.placements.empty());
}

TEST(SpawnerTest, RefusesToPlaceWithoutAFullMap) {
    Spawner spawner;
    EXPECT_THROW(spawner.SpawnGrid(0, 10, 40), std::logic_error);

    // One row short of the 40 requested. The piece sits in the very first cell, so its empty
    // placements show that the size is checked before anything is placed.
    LaidOutBatch shortBatch(10, 39);
    PlacedPiece piece(1.0f);
    shortBatch.Root(0, 0, piece);
    spawner.SetMapper(shortBatch);
    EXPECT_THROW(spawner.SpawnGrid(0, 10, 40), std::length_error);
    EXPECT_TRUE(piece.placements.empty());
}

}  // namespace
}  // namespace Halbrook::ProcGen::Spawners
