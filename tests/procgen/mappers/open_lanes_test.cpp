// A layout whose draws would put every wall against the left edge: with a longest open lane
// set, the walls are shifted over the lanes left open longest, batch after batch, so that no
// lane stays open much longer than that; without it, eight lanes never see a wall. While a lane
// is overdue, a piece that cannot close it is drawn again.
#include "procgen/mappers/open_lanes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "procgen/course_progress.h"
#include "procgen/mappers/fake_piece.h"
#include "procgen/mappers/mapper.h"
#include "procgen/mappers/obs_mapper.h"
#include "procgen/poolers/piece_rig.h"
#include "procgen/poolers/scripted_draws.h"
#include "procgen/poolers/test_matrix.h"
#include "shared/difficulty_curve.h"

namespace Halbrook::ProcGen::Mappers {
namespace {

using Elements::GridMatrix;
using Elements::NodeOccupiedState;

constexpr int kColumns = 10;

// A wall two columns wide and one row deep, with two rows before it and two after, its
// footprint's cells in `state`.
std::unique_ptr<GridMatrix> Wall(NodeOccupiedState state) {
    std::unique_ptr<GridMatrix> wall =
        Testing::MakePlainMatrix(2, 5, {.rootX = 0, .rootZ = 2, .concreteWidth = 2});
    wall->GetNode(2, 0).occupiedState = state;
    wall->GetNode(2, 1).occupiedState = state;
    return wall;
}

// The longest run of rows any lane goes without a closing cell over `batches` batches laid by
// a mapper with `longestOpenLane`, each batch starting where the last one's last footprint
// ends, as the spawner lays them. The pool hands out `mix` in turn, over and over.
int LongestOpenRun(const std::vector<GridMatrix*>& mix, int longestOpenLane, int batches) {
    Testing::ScriptedDraws draws;  // every offset draw gives the lowest column it may
    std::vector<std::unique_ptr<Testing::FakePiece>> pieces;
    Testing::FakePool pool{{}};
    pool.inTurn = true;
    for (int i = 0; i < 20; ++i) {
        for (GridMatrix* matrix : mix) {
            pieces.push_back(std::make_unique<Testing::FakePiece>(*matrix));
            pool.pieces.push_back(pieces.back().get());
        }
    }
    Mapper mapper(draws);
    mapper.SetPooler(pool);
    mapper.chanceToSpawn = 0.0f;
    mapper.longestOpenLane = longestOpenLane;
    std::vector<int> open(kColumns, 0);
    int longest = 0;
    for (int batch = 0; batch < batches; ++batch) {
        const NodeMap map = mapper.GetNodeMap(kColumns, 40);
        int end = 0;
        for (int z = 0; z < map.Height(); ++z) {
            for (int x = 0; x < kColumns; ++x) {
                if (map[z][x].IsObjectRoot()) end = z + 1;
            }
        }
        for (int z = 0; z < end; ++z) {
            for (int x = 0; x < kColumns; ++x) {
                const NodeOccupiedState state = map[z][x].GetGridNode().occupiedState;
                const bool closes = state == NodeOccupiedState::Blocked ||
                                    state == NodeOccupiedState::BlockedAtTimes;
                open[x] = closes ? 0 : open[x] + 1;
                longest = std::max(longest, open[x]);
            }
        }
        for (auto& piece : pieces)
            piece->Despawn();
    }
    return longest;
}

TEST(OpenLanesTest, WallsAreShiftedOverTheLanesLeftOpenLongestAcrossBatches) {
    for (const NodeOccupiedState state :
         {NodeOccupiedState::Blocked, NodeOccupiedState::BlockedAtTimes}) {
        const std::unique_ptr<GridMatrix> wall = Wall(state);
        // Left to the draws, every wall stands in lanes 0 and 1.
        EXPECT_GT(LongestOpenRun({wall.get()}, 0, 4), 100);
        // A wall every three rows, two lanes each: a lane overdue at 12 rows waits at most for
        // the walls of the four lanes due before it.
        EXPECT_LE(LongestOpenRun({wall.get()}, 12, 4), 12 + 4 * 3);
    }
}

TEST(OpenLanesTest, SandClosesNoLaneAndIsDrawnAgainWhileALaneIsOverdue) {
    const std::unique_ptr<GridMatrix> sand = Wall(NodeOccupiedState::Passable);
    const std::unique_ptr<GridMatrix> wall = Wall(NodeOccupiedState::Blocked);
    // Nothing but sand: no lane ever closes, and the layout still goes on.
    EXPECT_GT(LongestOpenRun({sand.get()}, 12, 4), 100);
    // One wall in four pieces: drawing again past the sand while a lane is overdue brings the
    // walls sooner. Without drawing again, a lane went 103 rows open.
    EXPECT_LE(LongestOpenRun({sand.get(), sand.get(), sand.get(), wall.get()}, 12, 4), 40);
}

TEST(OpenLanesTest, TheOffsetsThatCloseAnOverdueLaneCloseTheMostOtherOverdueLanesToo) {
    NodeMap map(kColumns, 40);
    OpenLanes lanes;
    lanes.Fit(kColumns);
    // Lanes 0 to 5 closed on row 15, lanes 6 to 9 open since before the batch.
    const Elements::GridNode blocked(NodeOccupiedState::Blocked, Elements::NodeRiskState::None);
    for (int x = 0; x < 6; ++x)
        map[15][x] = MapperNode(blocked, nullptr);
    lanes.Note(map, 0, 16);
    EXPECT_EQ(lanes.Overdue(20, 20), 6);
    EXPECT_EQ(lanes.Overdue(20, 21), -1);
    std::vector<int> offsets;
    const std::unique_ptr<GridMatrix> wall = Wall(NodeOccupiedState::Blocked);
    // Lane 6 is closed from offset 5 (lanes 5 and 6) or 6 (lanes 6 and 7): 7 is overdue too.
    lanes.OffsetsClosing(*wall, 20, 6, kColumns - 2, 10, offsets);
    EXPECT_EQ(offsets, std::vector<int>{6});
    // Counted as nearly due from 25 rows, lane 7 is not: both offsets close only lane 6.
    lanes.OffsetsClosing(*wall, 20, 6, kColumns - 2, 25, offsets);
    EXPECT_EQ(offsets, (std::vector<int>{5, 6}));
}

// The obstacle layout's limit follows the score zone where each batch starts: off in the first
// zone of this curve, 12 rows from score 200 on.
class ObsMapperOpenLaneTest : public Testing::PieceRig {};

TEST_F(ObsMapperOpenLaneTest, TheLongestOpenLaneFollowsTheZoneWhereTheBatchStarts) {
    CourseProgress& progress = Progress();
    Flow::DifficultyCurve curve{{0, 1000}};
    curve.difficultyValues = {0, 12, 12, 12, 12};
    Testing::ScriptedDraws draws;
    ObsMapper mapper(draws);
    mapper.openLaneCurve = &curve;
    mapper.courseProgress = &progress;
    Testing::FakePool pool{{}};
    mapper.SetPooler(pool);

    progress.SetBatchStart(0);
    mapper.GetNodeMap(kColumns, 40);
    EXPECT_EQ(mapper.longestOpenLane, 0);
    progress.SetBatchStart(static_cast<int>(250 / ScorePerMetre()));
    mapper.GetNodeMap(kColumns, 40);
    EXPECT_EQ(mapper.longestOpenLane, 12);
}

}  // namespace
}  // namespace Halbrook::ProcGen::Mappers
