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
#include "procgen/poolers/course_random_draws.h"
#include "procgen/poolers/obs_pooler.h"
#include "procgen/poolers/piece_rig.h"
#include "procgen/poolers/pool_randomizer.h"
#include "procgen/poolers/test_matrix.h"

namespace Halbrook::ProcGen::Mappers {
namespace {

using Elements::NodeRiskState;

enum class DrawKind { Float, Int, Below };

struct Draw {
    DrawKind kind;
    double a, b;
    double value;
};

// The course stream's draws, noted as they are made.
class NotedDraws final : public Poolers::IRandomDraws {
  public:
    explicit NotedDraws(int32_t seed) { courseDraws.Seed(seed); }

    float Range(float a, float b) override {
        const float value = courseDraws.Range(a, b);
        noted.push_back({DrawKind::Float, a, b, value});
        return value;
    }
    int Range(int a, int b) override {
        const int value = courseDraws.Range(a, b);
        noted.push_back({DrawKind::Int, double(a), double(b), double(value)});
        return value;
    }
    std::int64_t Below(std::int64_t bound) override {
        const std::int64_t value = courseDraws.Below(bound);
        noted.push_back({DrawKind::Below, 0, double(bound), double(value)});
        return value;
    }

    Poolers::CourseRandomDraws courseDraws{"obstacles"};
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
    NotedDraws draws{kSeed};
    Poolers::PoolRandomizer obstacles{draws};
    CoinMapper coinMapper{draws};
    ObsMapper mapper{draws};
};

TEST_F(ObstacleChainTest, DrawsComeInTheLayoutsOrderFromTheOneStream) {
    mapper.chanceToSpawn = 0.0f;
    engine.GetRandom().InitState(7);
    Random engineTwin(7);
    const NodeMap map = mapper.GetNodeMap(10, 40);

    Poolers::CourseRandomDraws replay("obstacles");
    replay.Seed(kSeed);
    const std::vector<Draw>& noted = draws.noted;
    ASSERT_FALSE(noted.empty());
    EXPECT_TRUE(noted[0].kind == DrawKind::Float && noted[0].a == 0.2f && noted[0].b == 1.0f);
    EXPECT_EQ(noted[0].value, replay.Range(0.2f, 1.0f));
    std::size_t i = 1;
    int pieces = 0;
    // Per piece: the pool's choice (in thousandths of a weight), the piece's own orientation
    // draw, then the lateral offset.
    while (i < noted.size() && noted[i].kind == DrawKind::Below) {
        ASSERT_LT(i + 2, noted.size());
        EXPECT_EQ(noted[i].value, double(replay.Below(std::int64_t(noted[i].b))));
        EXPECT_EQ(noted[i + 1].kind, DrawKind::Int);
        EXPECT_EQ(noted[i + 1].b, 2.0);
        EXPECT_EQ(noted[i + 1].value, double(replay.Range(0, 2)));
        EXPECT_EQ(noted[i + 2].a, 0.0);
        EXPECT_EQ(noted[i + 2].value, double(replay.Range(0, int(noted[i + 2].b))));
        i += 3;
        ++pieces;
    }
    EXPECT_EQ(pieces, static_cast<int>(Testing::RootCells(map).size()));
    EXPECT_GT(pieces, 8);
    ASSERT_EQ(noted.size() - i, 400u);
    for (; i < noted.size(); ++i) {
        ASSERT_EQ(noted[i].kind, DrawKind::Float);
        EXPECT_EQ(noted[i].value, replay.Range(0.0f, 1.0f));
    }
    // Laying the batch took nothing from the game's own generator.
    EXPECT_EQ(engine.GetRandom().Range(0, 1000), engineTwin.Range(0, 1000));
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
