// The obstacle chain with real pieces and the engine's generator: the layout's draws, the
// pieces' orientation draws and the coin draws share one sequence, in a fixed order, so a seed
// reproduces the batch.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/random.h"
#include "procgen/elements/coin.h"
#include "procgen/mappers/coin_mapper.h"
#include "procgen/mappers/map_reading.h"
#include "procgen/mappers/obs_mapper.h"
#include "procgen/poolers/coin_pooler.h"
#include "procgen/poolers/engine_random_draws.h"
#include "procgen/poolers/obs_pooler.h"
#include "procgen/poolers/piece_rig.h"
#include "procgen/poolers/pool_randomizer.h"
#include "procgen/poolers/test_matrix.h"

namespace Halbrook::ProcGen::Mappers {
namespace {

using Elements::NodeRiskState;

// One noted draw. Integer bounds and results are kept as floats, which is exact up to 2^24, so the
// tests can cast them back with int() and compare them with ==.
struct Draw {
    bool isFloat;
    float a, b;
    float value;
};

// The engine's draws, noted as they are made.
class NotedDraws final : public Poolers::IRandomDraws {
  public:
    explicit NotedDraws(Random& random) : engineDraws(random) {}

    float Range(float a, float b) override {
        const float value = engineDraws.Range(a, b);
        noted.push_back({true, a, b, value});
        return value;
    }
    // The integer overload has to convert its bounds and result explicitly, since braces reject a
    // narrowing int to float conversion.
    int Range(int a, int b) override {
        const int value = engineDraws.Range(a, b);
        noted.push_back({false, float(a), float(b), float(value)});
        return value;
    }

    Poolers::EngineRandomDraws engineDraws;
    std::vector<Draw> noted;
};

class ObstacleChainTest : public Testing::PieceRig {
  protected:
    // Seeds both the engine's generator in SetUp and the replay generator in the first test; the
    // two sequences can only match while they start from the same value.
    static constexpr int32_t kSeed = 20240611;

    void SetUp() override {
        PieceRig::SetUp();
        // Seeding comes before the pools are filled, so a draw taken while cloning templates or
        // wiring mappers would shift the sequence and break the replay.
        engine.GetRandom().InitState(kSeed);
        // Weights 1 and 2 with ten copies each give a weight sum of 10 * 1 + 10 * 2 = 30 while
        // every copy is free and fits, and the pool's choice is drawn below that sum.
        low.SetSpawnable(&MakeTemplate("Low", *lowMatrix, 1));
        high.SetSpawnable(&MakeTemplate("High", *highMatrix, 2));
        low.CreateSpawnables(10);
        high.CreateSpawnables(10);
        obstacles.SetSubPooling(low);
        obstacles.SetSubPooling(high);
        coins.SetSpawnable(&MakeTemplate<Elements::Coin>("Coin", *coinMatrix));
        // A batch of 10 by 40 has 400 cells, so there is a coin for each cell and the pool cannot
        // run out.
        coins.CreateSpawnables(400);
        coinMapper.SetPooler(coins);
        coinMapper.SetChances(0.3f, 0.6f, 0.9f);
        mapper.SetPooler(obstacles);
        mapper.SetSubMapper(coinMapper);
    }

    std::unique_ptr<Elements::GridMatrix> lowMatrix =
        Testing::MakeMatrix({"...", ".r.", "rcr", ".r.", "..."}, {.rootX = 1, .rootZ = 2});
    std::unique_ptr<Elements::GridMatrix> highMatrix =
        Testing::MakeMatrix({"r", "d", "d", "r"}, {.rootZ = 1, .concreteHeight = 2});
    std::unique_ptr<Elements::GridMatrix> coinMatrix = Testing::MakePlainMatrix(1, 1, {});
    Poolers::ObsPooler low;
    Poolers::ObsPooler high;
    Poolers::CoinPooler coins;
    // Declared before the randomizer and both mappers because members are built in declaration
    // order and those three take it in their initializers. The engine sits in the base class and
    // so already exists here.
    NotedDraws draws{engine.GetRandom()};
    Poolers::PoolRandomizer obstacles{draws};
    CoinMapper coinMapper{draws};
    ObsMapper mapper{draws};
};

TEST_F(ObstacleChainTest, DrawsComeInTheLayoutsOrderFromTheOneGenerator) {
    mapper.chanceToSpawn = 0.0f;
    const NodeMap map = mapper.GetNodeMap(10, 40);

    // A second generator repeats the expected draws by hand. One extra, missing or swapped draw in
    // the chain puts the two out of step, and the later comparisons fail.
    Random replay(kSeed);
    const std::vector<Draw>& noted = draws.noted;
    ASSERT_FALSE(noted.empty());
    EXPECT_TRUE(noted[0].isFloat && noted[0].a == 0.2f && noted[0].b == 1.0f);
    EXPECT_EQ(noted[0].value, replay.Range(0.2f, 1.0f));
    std::size_t i = 1;
    int pieces = 0;
    // Per piece: the pool's choice, then the piece's own orientation draw (not noted here, but
    // taken from the same generator), then the lateral offset.
    while (i < noted.size() && !noted[i].isFloat) {
        // Integer draws come in pairs, so this guards the read of noted[i + 1] below.
        ASSERT_LT(i + 1, noted.size());
        EXPECT_EQ(noted[i].value, float(replay.Range(int(noted[i].a), int(noted[i].b))));
        // The result is dropped; the call only advances the replay past the orientation draw that
        // the piece took.
        replay.Range(0, 2);
        EXPECT_EQ(noted[i + 1].a, 0.0f);
        // The upper bound is taken from the noted draw because it can differ from piece to piece;
        // the value must still match the replay.
        EXPECT_EQ(noted[i + 1].value, float(replay.Range(0, int(noted[i + 1].b))));
        i += 2;
        ++pieces;
    }
    EXPECT_EQ(pieces, static_cast<int>(Testing::RootCells(map).size()));
    EXPECT_GT(pieces, 8);
    // The first float after the pairs ends the loop, and what remains must be one coin draw per
    // cell, 10 * 40 = 400.
    ASSERT_EQ(noted.size() - i, 400u);
    for (; i < noted.size(); ++i) {
        ASSERT_TRUE(noted[i].isFloat);
        EXPECT_EQ(noted[i].value, replay.Range(0.0f, 1.0f));
    }
}

TEST_F(ObstacleChainTest, CoinsLandOnlyOnRiskyCellsAndRootsFollowOneAnother) {
    mapper.chanceToSpawn = 0.0f;
    const NodeMap map = mapper.GetNodeMap(10, 40);

    int coinCount = 0;
    for (int z = 0; z < 40; ++z) {
        for (const MapperNode& cell : map[z]) {
            if (!cell.HasPickup()) continue;
            ++coinCount;
            EXPECT_NE(cell.GetGridNode().riskState, NodeRiskState::None) << "row " << z;
        }
    }
    EXPECT_GT(coinCount, 0);
    const std::vector<Testing::Cell> roots = Testing::RootCells(map);
    // Strictly growing rows mean that no two roots share a row.
    for (std::size_t k = 1; k < roots.size(); ++k)
        EXPECT_GT(roots[k].z, roots[k - 1].z);
    // Each root holds one reserved copy out of the 20, so nine roots, for example, would leave 11
    // available.
    EXPECT_EQ(low.CurrentlyAvailable(40) + high.CurrentlyAvailable(40), 20 - int(roots.size()));
}

}  // namespace
}  // namespace Halbrook::ProcGen::Mappers
