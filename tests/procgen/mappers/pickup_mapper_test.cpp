/*
 * Checks how the pickup mapper turns draws into pickups on an existing map. For each cell it takes
 * one float from 0 to 1, compares it with the chance for the cell's risk and, when the draw is
 * lower, asks the pool for a piece of height 1. Scripted draws fix the outcome, while the draw
 * journal and the pool's request list show what was asked for. The fixture shares three coins, so
 * a test can also exhaust the pool.
 */
#include "procgen/mappers/pickup_mapper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "procgen/mappers/coin_mapper.h"
#include "procgen/mappers/fake_piece.h"
#include "procgen/poolers/scripted_draws.h"
#include "procgen/poolers/test_matrix.h"

namespace Halbrook::ProcGen::Mappers {
namespace {

using Elements::GridNode;
using Elements::NodeOccupiedState;
using Elements::NodeRiskState;
using Testing::FakePiece;

class PickupMapperTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The pool keeps pointers into the vector, so coins must not grow or be reassigned after
        // this.
        for (auto& coin : coins)
            pool.pieces.push_back(&coin);
        mapper.SetPooler(pool);
        // The chances are for Risky, Dangerous and Critical, in that order; None has no entry.
        mapper.SetChances(0.005f, 0.1f, 0.2f);
    }

    static NodeMap MapOfRisk(NodeRiskState risk, int width, int height) {
        NodeMap map(width, height);
        for (int z = 0; z < height; ++z) {
            for (MapperNode& cell : map[z])
                cell = MapperNode(GridNode(NodeOccupiedState::Passable, risk), nullptr);
        }
        return map;
    }

    std::unique_ptr<Elements::GridMatrix> coinMatrix = Testing::MakePlainMatrix(1, 1, {});
    // Three copies of one piece, built from coinMatrix, which therefore has to be declared first.
    std::vector<FakePiece> coins = std::vector<FakePiece>(3, FakePiece(*coinMatrix));
    Testing::FakePool pool{{}};
    Testing::ScriptedDraws draws;
    CoinMapper mapper{draws};
};

struct ChanceCase {
    NodeRiskState risk;
    float draw;
    bool getsPickup;
};

class PickupChanceTest : public PickupMapperTest,
                         public ::testing::WithParamInterface<ChanceCase> {};

TEST_P(PickupChanceTest, ACellGetsAPickupWhenItsDrawIsBelowItsRisksChance) {
    // The map has a single cell, so one scripted value covers the whole run.
    draws.floats = {GetParam().draw};

    const NodeMap map = mapper.GetNodeMap(MapOfRisk(GetParam().risk, 1, 1));

    EXPECT_EQ(map[0][0].HasPickup(), GetParam().getsPickup);
    if (GetParam().getsPickup) {
        EXPECT_EQ(map[0][0].GetPickup(), &coins[0]);
        EXPECT_EQ(pool.asked, std::vector<int>{1});
    } else {
        // A cell that loses its draw must not reach the pool, since a request would reserve a
        // piece that nobody places.
        EXPECT_TRUE(pool.asked.empty());
    }
}

// Each risk is tried just below its chance and exactly on it. The comparison is strict: 0.004 <
// 0.005 places a pickup, 0.005 does not. For None even the lowest draw, 0, places nothing.
INSTANTIATE_TEST_SUITE_P(DefaultChances, PickupChanceTest,
                         ::testing::Values(ChanceCase{NodeRiskState::None, 0.0f, false},
                                           ChanceCase{NodeRiskState::Risky, 0.004f, true},
                                           ChanceCase{NodeRiskState::Risky, 0.005f, false},
                                           ChanceCase{NodeRiskState::Dangerous, 0.09f, true},
                                           ChanceCase{NodeRiskState::Dangerous, 0.1f, false},
                                           ChanceCase{NodeRiskState::Critical, 0.19f, true},
                                           ChanceCase{NodeRiskState::Critical, 0.2f, false}));

TEST_F(PickupMapperTest, ZeroChancesPlaceNothingYetDrawOncePerCell) {
    mapper.SetChances(0.0f, 0.0f, 0.0f);
    // Zero is the lowest possible draw, yet 0 < 0 is false, so a zero chance never wins.
    draws.restFloat = 0.0f;

    const NodeMap map = mapper.GetNodeMap(MapOfRisk(NodeRiskState::Critical, 10, 40));

    // The draw is taken even where it cannot succeed, 10 * 40 = 400 times, so the number of draws
    // depends on the map's size and not on the chances.
    EXPECT_EQ(draws.journal, std::vector<std::string>(400, "float 0 1"));
    EXPECT_TRUE(pool.asked.empty());
    for (int z = 0; z < 40; ++z) {
        for (const MapperNode& cell : map[z])
            EXPECT_FALSE(cell.HasPickup());
    }
}

TEST_F(PickupMapperTest, BlankCellsNeverGetAPickup) {
    draws.restFloat = 0.0f;
    const NodeMap map = mapper.GetNodeMap(NodeMap(10, 40));
    EXPECT_EQ(draws.Count("float"), 400);
    EXPECT_TRUE(pool.asked.empty());
    // The static MapperNode::Empty must not pick up state from a run over blank cells.
    EXPECT_FALSE(MapperNode::Empty.HasPickup());
}

TEST_F(PickupMapperTest, CellsAfterThePoolRunsOutStayWithoutPickup) {
    draws.restFloat = 0.0f;
    const NodeMap map = mapper.GetNodeMap(MapOfRisk(NodeRiskState::Risky, 5, 1));
    // The mapper goes on asking after the pool is empty: five winning cells make five requests,
    // though only the first three get a coin.
    EXPECT_EQ(pool.asked, std::vector<int>(5, 1));
    EXPECT_TRUE(map[0][0].HasPickup() && map[0][1].HasPickup() && map[0][2].HasPickup());
    EXPECT_FALSE(map[0][3].HasPickup() || map[0][4].HasPickup());
}

TEST_F(PickupMapperTest, APickupMayShareACellWithAnObstacleRoot) {
    GridNode root(NodeOccupiedState::Blocked, NodeRiskState::Critical);
    root.objectRoot = true;
    FakePiece obstacle(*coinMatrix);
    NodeMap map(1, 1);
    map[0][0] = MapperNode(root, &obstacle);
    draws.floats = {0.0f};

    // The map is moved in and the filled one returned, so the result has to be assigned back
    // before it is read.
    map = mapper.GetNodeMap(std::move(map));

    EXPECT_EQ(map[0][0].GetSpawnable(), &obstacle);
    EXPECT_EQ(map[0][0].GetPickup(), &coins[0]);
}

// SetChances is never called here, and even a draw of 0 on Critical cells must place nothing.
TEST_F(PickupMapperTest, AnUnsetChanceTableGivesNoPickups) {
    PickupMapper unset(draws);
    unset.SetPooler(pool);
    draws.restFloat = 0.0f;
    const NodeMap map = unset.GetNodeMap(MapOfRisk(NodeRiskState::Critical, 2, 2));
    EXPECT_TRUE(pool.asked.empty());
    EXPECT_FALSE(map[1][1].HasPickup());
}

}  // namespace
}  // namespace Halbrook::ProcGen::Mappers
