#include "procgen/mappers/mapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "procgen/mappers/fake_piece.h"
#include "procgen/mappers/map_reading.h"
#include "procgen/mappers/obs_mapper.h"
#include "procgen/poolers/scripted_draws.h"
#include "procgen/poolers/test_matrix.h"

namespace Halbrook::ProcGen::Mappers {
namespace {

using Elements::GridMatrix;
using Elements::NodeRiskState;
using Testing::Cell;
using Testing::FakePiece;
using Testing::FakePool;
using Testing::MakeMatrix;
using Testing::MakePlainMatrix;
using Testing::RootCells;

class MapperTest : public ::testing::Test {
  protected:
    // `count` pieces of `matrix`, handed out in order by the fixture's pool.
    void Stock(GridMatrix& matrix, int count) {
        for (int i = 0; i < count; ++i) {
            // Held by unique_ptr so that the pool's raw pointers survive the vector's growth.
            // Sharing the draws' journal puts orientation and number draws into one ordered list.
            pieces.push_back(std::make_unique<FakePiece>(matrix, &draws.journal));
            pool.pieces.push_back(pieces.back().get());
        }
    }
    // The pool leaves a handed-out piece reserved; without this, later batches would run short of
    // pieces.
    void FreeAll() {
        for (auto& piece : pieces)
            piece->Despawn();
    }

    Testing::ScriptedDraws draws;
    std::vector<std::unique_ptr<FakePiece>> pieces;
    FakePool pool{{}};
};

struct BatchCase {
    std::vector<float> batchDraws;
    // Per batch: the first row that receives a piece, and the threshold afterwards.
    std::vector<int> firstPieceRows;
    std::vector<float> thresholds;
};

class MapperBatchTest : public MapperTest, public ::testing::WithParamInterface<BatchCase> {};

// One-cell pieces: every row from the first placed one on receives a piece.
TEST_P(MapperBatchTest, TheThresholdFallsPerEmptyRowAndCarriesOver) {
    std::unique_ptr<GridMatrix> cell = MakePlainMatrix(1, 1, {});
    Stock(*cell, 40);
    // One mapper serves all batches of a case, so each starts from the threshold the last one
    // left.
    Mapper mapper(draws);
    mapper.SetPooler(pool);

    for (std::size_t batch = 0; batch < GetParam().batchDraws.size(); ++batch) {
        SCOPED_TRACE("batch " + std::to_string(batch));
        FreeAll();
        pool.asked.clear();
        draws.floats = {GetParam().batchDraws[batch]};
        const NodeMap map = mapper.GetNodeMap(10, 40);

        const int first = GetParam().firstPieceRows[batch];
        const std::vector<Cell> roots = RootCells(map);
        ASSERT_EQ(roots.size(), static_cast<std::size_t>(40 - first));
        for (std::size_t i = 0; i < roots.size(); ++i)
            EXPECT_EQ(roots[i].z, first + int(i));
        // Rows skipped by the draw do not ask the pool: after two of them the first request is
        // already down to 38.
        EXPECT_EQ(pool.asked.front(), 40 - first);
        EXPECT_FLOAT_EQ(mapper.chanceToSpawn, GetParam().thresholds[batch]);
    }
    EXPECT_EQ(draws.journal.front(), "float 0.2 1");
}

INSTANTIATE_TEST_SUITE_P(
    FreshMapper, MapperBatchTest,
    ::testing::Values(BatchCase{{0.4f, 0.2f}, {2, 0}, {0.0f, 0.0f}},
                      BatchCase{{0.8f, 0.6f, 0.5f, 0.2f}, {1, 0, 1, 0}, {0.5f, 0.5f, 0.0f, 0.0f}}));

TEST_F(MapperTest, RowsWithoutAFittingPieceStayEmptyAndKeepTheThreshold) {
    std::unique_ptr<GridMatrix> tall = MakePlainMatrix(1, 30, {.concreteHeight = 30});
    Stock(*tall, 1);
    Mapper mapper(draws);
    mapper.SetPooler(pool);
    mapper.chanceToSpawn = 0.5f;
    // 0.8 clears the threshold of 0.5, so all 20 rows ask, with heights from 20 down to 1, and the
    // 30-row footprint fits none. Such rows, unlike those skipped by the draw, leave the threshold
    // alone.
    draws.floats = {0.8f};

    const NodeMap map = mapper.GetNodeMap(10, 20);

    EXPECT_TRUE(RootCells(map).empty());
    EXPECT_EQ(pool.asked.size(), 20u);
    EXPECT_EQ(pool.asked.back(), 1);
    EXPECT_FLOAT_EQ(mapper.chanceToSpawn, 0.5f);
}

TEST_F(MapperTest, ALayoutWithoutPoolSaysSo) {
    Mapper mapper(draws);
    // At threshold 0 the layout wants a piece from row 0 on, so it has to reach for the pool.
    mapper.chanceToSpawn = 0.0f;
    EXPECT_THROW(mapper.GetNodeMap(10, 40), std::logic_error);
}

// 3 wide and 5 long, one-cell footprint at row 2, column 1; each row's risks tell them apart.
const std::vector<std::string> kTallRows = {"r.r", "d.d", "rcr", "ddd", "rrr"};

struct InsertCase {
    int startZ;
    // One past the matrix's last row, even beyond the map: root row 38 plus the 3 matrix rows from
    // the root on gives 41.
    int returnedRow;
    // The map rows that receive matrix rows, the first of them receiving matrix row `firstRow`.
    int firstMapRow;
    int lastMapRow;
    int firstMatrixRow;
};

class MapperInsertTest : public MapperTest, public ::testing::WithParamInterface<InsertCase> {};

TEST_P(MapperInsertTest, CopiesTheMatrixAroundTheRootAndDropsWhatFallsOutside) {
    std::unique_ptr<GridMatrix> matrix = MakeMatrix(kTallRows, {.rootX = 1, .rootZ = 2});
    FakePiece piece(*matrix, &draws.journal);
    Mapper mapper(draws);
    mapper.maxMapY = 39;
    NodeMap map = mapper.GetBlankMap(10, 40);
    draws.ints = {4};

    EXPECT_EQ(mapper.InsertToMatrix(map, piece, 10, GetParam().startZ), GetParam().returnedRow);

    // A footprint one column wide may stand in any of the ten, the last one included.
    EXPECT_EQ(draws.journal, (std::vector<std::string>{"orientation", "int 0 10"}));
    EXPECT_EQ(RootCells(map), (std::vector<Cell>{Cell{GetParam().startZ, 4}}));
    EXPECT_EQ(map[GetParam().startZ][4].GetSpawnable(), &piece);
    for (int z = 0; z < 40; ++z) {
        for (int x = 0; x < 10; ++x) {
            const bool covered =
                z >= GetParam().firstMapRow && z <= GetParam().lastMapRow && x >= 3 && x <= 5;
            const NodeRiskState expected =
                covered
                    ? Testing::RiskOf(
                          kTallRows[z - GetParam().firstMapRow + GetParam().firstMatrixRow][x - 3])
                    : NodeRiskState::None;
            EXPECT_EQ(map[z][x].GetGridNode().riskState, expected) << "row " << z << " col " << x;
            if (!map[z][x].IsObjectRoot()) {
                EXPECT_EQ(map[z][x].GetSpawnable(), nullptr);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BatchEnds, MapperInsertTest,
                         ::testing::Values(InsertCase{0, 3, 0, 2, 2}, InsertCase{38, 41, 36, 39, 0},
                                           InsertCase{10, 13, 8, 12, 0}));

struct OffsetCase {
    int matrixWidth;
    int footprintWidth;
    const char* offsetDraw;
};

class MapperOffsetTest : public MapperTest, public ::testing::WithParamInterface<OffsetCase> {};

TEST_P(MapperOffsetTest, AFootprintWithoutRoomToShiftStandsInColumnZero) {
    std::unique_ptr<GridMatrix> wide =
        MakePlainMatrix(GetParam().matrixWidth, 1, {.concreteWidth = GetParam().footprintWidth});
    FakePiece piece(*wide);
    Mapper mapper(draws);
    NodeMap map = mapper.GetBlankMap(10, 40);
    // Lies outside the range 0 to 0; the root must land in column 0 regardless.
    draws.ints = {3};

    mapper.InsertToMatrix(map, piece, 10, 5);

    EXPECT_EQ(draws.journal, std::vector<std::string>{GetParam().offsetDraw});
    EXPECT_EQ(RootCells(map), (std::vector<Cell>{Cell{5, 0}}));
}

// 10 - 10 leaves no room and 10 - 11 would be negative, so both cases ask for the range 0 to 0.
INSTANTIATE_TEST_SUITE_P(Widths, MapperOffsetTest,
                         ::testing::Values(OffsetCase{10, 10, "int 0 0"},
                                           OffsetCase{12, 11, "int 0 0"}));

TEST_F(MapperTest, ConsecutivePiecesOverlapAndMergeTheirRisk) {
    // Root on the last row: each piece's first two rows cover the rows of the pieces before it.
    std::unique_ptr<GridMatrix> matrix = MakeMatrix({"r", "d", "d"}, {.rootZ = 2});
    Stock(*matrix, 3);
    Mapper mapper(draws);
    mapper.SetPooler(pool);
    mapper.chanceToSpawn = 0.0f;
    draws.floats = {0.5f};

    const NodeMap map = mapper.GetNodeMap(10, 40);

    ASSERT_EQ(RootCells(map), (std::vector<Cell>{{0, 0}, {1, 0}, {2, 0}}));
    for (int z = 0; z < 3; ++z)
        EXPECT_EQ(map[z][0].GetSpawnable(), pieces[z].get());
    // Row 0: Dangerous, then Dangerous over it, then Risky; row 1: Dangerous over Dangerous.
    EXPECT_EQ(map[0][0].GetGridNode().riskState, NodeRiskState::Critical);
    EXPECT_EQ(map[1][0].GetGridNode().riskState, NodeRiskState::Critical);
    // Only the third piece reaches row 2, so its Dangerous is not raised.
    EXPECT_EQ(map[2][0].GetGridNode().riskState, NodeRiskState::Dangerous);
    // The authored cells stay as they were.
    EXPECT_EQ(matrix->GetNode(2, 0).riskState, NodeRiskState::Dangerous);
    // The shared blank cell must take no risk from a merge either.
    EXPECT_EQ(MapperNode::Empty.GetGridNode().riskState, NodeRiskState::None);
}

// A sub-mapper that logs how many roots it is given and marks the map it returns. The
// using-declaration keeps the base's width-and-height overload visible, which the override would
// otherwise hide.
class RecordingMapper final : public Mapper {
  public:
    RecordingMapper(Poolers::IRandomDraws& random, std::vector<std::string>& journal,
                    std::string name, Elements::ISpawnable& marker)
        : Mapper(random), journal(journal), name(std::move(name)), marker(marker) {}
    using Mapper::GetNodeMap;

    NodeMap GetNodeMap(NodeMap map) override {
        journal.push_back(name + " sees " + std::to_string(RootCells(map).size()) + " roots");
        // A fresh cell drops the previous sub-mapper's marker before this one's is set.
        map.At(0, 9) = MapperNode(Elements::GridNode(), nullptr);
        map.At(0, 9).SetPickup(&marker);
        return map;
    }

    std::vector<std::string>& journal;
    std::string name;
    // Left as a pickup in the last cell of row 0, to tell whose map came out.
    Elements::ISpawnable& marker;
};

TEST_F(MapperTest, ObsMapperHandsTheFinishedLayoutThroughItsSubMappersInOrder) {
    std::unique_ptr<GridMatrix> cell = MakePlainMatrix(1, 1, {});
    Stock(*cell, 5);
    FakePiece firstMarker(*cell);
    FakePiece secondMarker(*cell);
    std::vector<std::string> journal;
    RecordingMapper first(draws, journal, "first", firstMarker);
    RecordingMapper second(draws, journal, "second", secondMarker);
    ObsMapper mapper(draws);
    mapper.SetPooler(pool);
    mapper.SetSubMapper(first);
    mapper.SetSubMapper(second);
    mapper.chanceToSpawn = 0.0f;

    const NodeMap map = mapper.GetNodeMap(10, 40);

    EXPECT_EQ(journal, (std::vector<std::string>{"first sees 5 roots", "second sees 5 roots"}));
    // Shows that the map returned by the last sub-mapper is the one that comes out, not the layout
    // from before them.
    EXPECT_EQ(map[0][9].GetPickup(), &secondMarker);
}

}  // namespace
}  // namespace Halbrook::ProcGen::Mappers
