/*
 * Runs PathMapper against a fake pool of hand-made segments and checks where their roots land in a
 * batch. The mapper asks the pool for a piece that fits the rows still left, writes the piece's
 * root cell and moves on by the piece's length until the rows or the pieces run out. The pool's
 * list of requested heights shows that progress, and the scripted draws show whether the mapper
 * drew anything itself.
 */
#include "procgen/mappers/path_mapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "procgen/mappers/fake_piece.h"
#include "procgen/mappers/map_reading.h"
#include "procgen/poolers/scripted_draws.h"
#include "procgen/poolers/test_matrix.h"

namespace Halbrook::ProcGen::Mappers {
namespace {

using Elements::GridMatrix;
using Elements::NodeRiskState;
using Testing::Cell;
using Testing::FakePiece;
using Testing::MakeMatrix;
using Testing::RootCells;

// A segment `height` rows long whose every cell is Risky, rooted at (rootZ, rootX).
std::unique_ptr<GridMatrix> Segment(int height, int rootZ, int rootX) {
    return MakeMatrix(std::vector<std::string>(height, std::string(6, 'r')),
                      {.rootX = rootX, .rootZ = rootZ, .concreteHeight = height});
}

class PathMapperTest : public ::testing::Test {
  protected:
    Testing::ScriptedDraws draws;
    PathMapper mapper{draws};
};

TEST_F(PathMapperTest, StacksSegmentsEndToEndWritingOnlyTheirRoots) {
    std::unique_ptr<GridMatrix> ten = Segment(10, 0, 4);
    std::unique_ptr<GridMatrix> fifteen = Segment(15, 2, 3);
    std::unique_ptr<GridMatrix> twenty = Segment(20, 0, 0);
    std::unique_ptr<GridMatrix> otherFifteen = Segment(15, 0, 5);
    FakePiece a(*ten), b(*fifteen), tooLong(*twenty), d(*otherFifteen);
    Testing::FakePool pool({&a, &b, &tooLong, &d});
    mapper.SetPooler(pool);

    const NodeMap map = mapper.GetNodeMap(10, 40);

    // The requests follow the rows left: 40, then 40 - 10 = 30, then 30 - 15 = 15. The 20-row
    // piece does not fit in 15, so the other 15-row piece is taken and nothing is left to ask for.
    EXPECT_EQ(pool.asked, (std::vector<int>{40, 30, 15}));
    // A root row is the segment's start plus its rootZ: 0 + 0 = 0, 10 + 2 = 12 and 25 + 0 = 25.
    EXPECT_EQ(RootCells(map), (std::vector<Cell>{{0, 4}, {12, 3}, {25, 5}}));
    EXPECT_EQ(map[12][3].GetSpawnable(), &b);
    EXPECT_EQ(map[25][5].GetSpawnable(), &d);
    EXPECT_TRUE(tooLong.available);
    int riskyCells = 0;
    for (int z = 0; z < 40; ++z) {
        for (const MapperNode& cell : map[z]) {
            if (cell.GetGridNode().riskState != NodeRiskState::None) ++riskyCells;
        }
    }
    // Every cell of the segments is Risky, so writing whole footprints would give far more than
    // the three root cells.
    EXPECT_EQ(riskyCells, 3);
    EXPECT_TRUE(draws.journal.empty());
}

TEST_F(PathMapperTest, AnEmptyPoolGivesAMapWithoutRoots) {
    Testing::FakePool pool({});
    mapper.SetPooler(pool);
    const NodeMap map = mapper.GetNodeMap(10, 40);
    EXPECT_EQ(map.Height(), 40);
    EXPECT_TRUE(RootCells(map).empty());
    // One refusal ends the batch; the mapper does not ask again.
    EXPECT_EQ(pool.asked, std::vector<int>{40});
}

TEST_F(PathMapperTest, ARootBeyondTheBatchEndStopsIt) {
    // Its footprint fits the 4 rows, its root row does not.
    std::unique_ptr<GridMatrix> matrix =
        MakeMatrix(std::vector<std::string>(6, "r"), {.rootZ = 5, .concreteHeight = 2});
    FakePiece piece(*matrix);
    Testing::FakePool pool({&piece});
    mapper.SetPooler(pool);
    // The first segment starts at row 0, so its root would be row 0 + 5 = 5 in a map whose last
    // row is 3.
    EXPECT_THROW(mapper.GetNodeMap(10, 4), std::out_of_range);
}

}  // namespace
}  // namespace Halbrook::ProcGen::Mappers
