/*
 * Checks how one map cell is laid over another and how a NodeMap guards its bounds. OverwriteNode
 * takes the older cell first and returns a new one: risk is merged from both, occupancy comes from
 * the later cell, and an older root survives with its piece. Two roots on one cell throw.
 */
#include "procgen/mappers/mapper_node.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "procgen/mappers/fake_piece.h"
#include "procgen/mappers/node_map.h"
#include "procgen/poolers/test_matrix.h"

namespace Halbrook::ProcGen::Mappers {
namespace {

using Elements::GridNode;
using Elements::NodeOccupiedState;
using Elements::NodeRiskState;

constexpr NodeRiskState N = NodeRiskState::None;
constexpr NodeRiskState R = NodeRiskState::Risky;
constexpr NodeRiskState D = NodeRiskState::Dangerous;
constexpr NodeRiskState C = NodeRiskState::Critical;

// Equal risks rise one step, so Risky on Risky gives Dangerous and Dangerous on Dangerous gives
// Critical; Critical is the ceiling and None on None stays None. Otherwise the higher of the two
// wins, whichever came first.
struct MergeCase {
    NodeRiskState oldRisk;
    NodeRiskState newRisk;
    NodeRiskState merged;
};

class RiskMergeTest : public ::testing::TestWithParam<MergeCase> {};

TEST_P(RiskMergeTest, FollowsTheMergeTableAndTheLaterOccupancy) {
    // The two cells differ in occupancy, so Passable in the result can only have come from the
    // later one.
    const MapperNode oldNode(GridNode(NodeOccupiedState::Blocked, GetParam().oldRisk), nullptr);
    const MapperNode newNode(GridNode(NodeOccupiedState::Passable, GetParam().newRisk), nullptr);

    const MapperNode merged = MapperNode::OverwriteNode(oldNode, newNode);

    EXPECT_EQ(merged.GetGridNode().riskState, GetParam().merged);
    EXPECT_EQ(merged.GetGridNode().occupiedState, NodeOccupiedState::Passable);
    EXPECT_FALSE(merged.IsObjectRoot());
    // Merging must not write into its inputs.
    EXPECT_EQ(oldNode.GetGridNode().riskState, GetParam().oldRisk);
}

// Rows: the cell already in the map; columns: the incoming cell.
INSTANTIATE_TEST_SUITE_P(Table, RiskMergeTest,
                         ::testing::Values(MergeCase{N, N, N}, MergeCase{N, R, R},
                                           MergeCase{N, D, D}, MergeCase{N, C, C},
                                           MergeCase{R, N, R}, MergeCase{R, R, D},
                                           MergeCase{R, D, D}, MergeCase{R, C, C},
                                           MergeCase{D, N, D}, MergeCase{D, R, D},
                                           MergeCase{D, D, C}, MergeCase{D, C, C},
                                           MergeCase{C, N, C}, MergeCase{C, R, C},
                                           MergeCase{C, D, C}, MergeCase{C, C, C}));

class MapperNodeTest : public ::testing::Test {
  protected:
    GridNode RootNode(NodeRiskState risk) {
        GridNode node(NodeOccupiedState::Blocked, risk);
        node.objectRoot = true;
        return node;
    }

    // One 1 x 1 matrix serves both pieces, as the tests tell them apart by address alone.
    std::unique_ptr<Elements::GridMatrix> matrix = Testing::MakePlainMatrix(1, 1, {});
    Testing::FakePiece earlier{*matrix};
    Testing::FakePiece later{*matrix};
};

TEST_F(MapperNodeTest, ARootSurvivesTheLaterPiecesCellsButTakesTheirOccupancy) {
    const MapperNode root(RootNode(R), &earlier);
    const MapperNode cover(GridNode(NodeOccupiedState::Passable, R), nullptr);

    const MapperNode merged = MapperNode::OverwriteNode(root, cover);

    EXPECT_TRUE(merged.IsObjectRoot());
    EXPECT_EQ(merged.GetSpawnable(), &earlier);
    EXPECT_EQ(merged.GetGridNode().occupiedState, NodeOccupiedState::Passable);
    // A root is not exempt from the risk merge: Risky over Risky becomes Dangerous.
    EXPECT_EQ(merged.GetGridNode().riskState, D);
}

TEST_F(MapperNodeTest, TwoRootsOnOneCellAreRefused) {
    const MapperNode first(RootNode(N), &earlier);
    const MapperNode second(RootNode(N), &later);
    // Caught by hand to compare the message as well as the type.
    try {
        MapperNode::OverwriteNode(first, second);
        FAIL() << "a root was laid over another root";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Cannot overwrite spawnable!");
    }
}

TEST_F(MapperNodeTest, ACellCopiesItsMatrixNodeAndStartsWithoutPickup) {
    GridNode authored = RootNode(C);
    MapperNode cell(authored, &earlier);
    // Changed after the cell was built: a cell that merely referred to this node would now read
    // None.
    authored.riskState = N;

    EXPECT_EQ(cell.GetGridNode().riskState, C);
    EXPECT_TRUE(cell.IsObjectRoot());
    EXPECT_FALSE(cell.HasPickup());
    cell.SetPickup(&later);
    EXPECT_EQ(cell.GetPickup(), &later);
}

TEST(NodeMapTest, ABlankMapHoldsTheBlankCellAndRefusesCellsOutsideIt) {
    NodeMap map(10, 40);
    EXPECT_EQ(map.Width(), 10);
    EXPECT_EQ(map.Height(), 40);
    EXPECT_FALSE(map[39][9].IsObjectRoot());
    EXPECT_EQ(map[39][9].GetSpawnable(), nullptr);
    EXPECT_EQ(map.At(39, 9).GetGridNode().riskState, N);
    // Rows run from 0 to 39 and columns from 0 to 9, so these three lie one step outside.
    EXPECT_THROW(map.At(40, 0), std::out_of_range);
    EXPECT_THROW(map.At(0, 10), std::out_of_range);
    EXPECT_THROW(map.At(-1, 0), std::out_of_range);
    // A height of zero makes a valid empty map, while a negative width throws.
    EXPECT_EQ(NodeMap(10, 0).Height(), 0);
    EXPECT_THROW(NodeMap(-1, 40), std::invalid_argument);
}

}  // namespace
}  // namespace Halbrook::ProcGen::Mappers
