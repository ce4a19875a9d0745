// The figures of many bot runs: quantiles between the sorted values, score zones by the
// difficulty curve's bounds, and the coins' share, counts of causes and zones in the output.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/bot/bot_stats.h"

namespace Halbrook::App {
namespace {

TEST(BotStatsTest, QuantilesInterpolateBetweenTheSortedValues) {
    // The input is unsorted on purpose. Sorted it is 1, 2, 3, 4, and the median lies at position
    // 0.5 * 3 = 1.5, halfway between 2 and 3.
    EXPECT_DOUBLE_EQ(BotStats::Quantile({4.0, 1.0, 3.0, 2.0}, 0.5), 2.5);
    EXPECT_DOUBLE_EQ(BotStats::Quantile({4.0, 1.0, 3.0, 2.0}, 0.0), 1.0);
    EXPECT_DOUBLE_EQ(BotStats::Quantile({4.0, 1.0, 3.0, 2.0}, 1.0), 4.0);
    EXPECT_DOUBLE_EQ(BotStats::Quantile({7.0}, 0.9), 7.0);
    // No runs at all must give 0 rather than a read from an empty list.
    EXPECT_DOUBLE_EQ(BotStats::Quantile({}, 0.5), 0.0);
}

TEST(BotStatsTest, ZonesStartAboveTheirBounds) {
    // Each bound still belongs to the zone below it: 200 is zone 0 and 201 is zone 1. A negative
    // score falls in zone 0.
    const std::pair<int, int> cases[] = {{0, 0},    {200, 0},  {201, 1},  {500, 1},  {501, 2},
                                         {1000, 2}, {1001, 3}, {2000, 3}, {2001, 4}, {-5, 0}};
    for (const auto& [score, zone] : cases)
        EXPECT_EQ(BotStats::ZoneOf(score), zone) << "score " << score;
}

TEST(BotStatsTest, CountsCausesZonesAndTheCoinsShare) {
    const auto run = [](const char* seed, int score, double coins, const char* cause) {
        RunWatcher::Result result;
        result.caught = true;
        result.seconds = score / 10.0;
        result.distance = score - coins;
        result.score = score;
        result.coinScore = coins;
        result.cause = cause;
        return BotStats::Run{seed, result};
    };
    const BotStats stats(
        "bot", 1.0f,
        {run("0", 100, 0.0, "train"), run("1", 600, 150.0, "train"), run("2", 300, 50.0, "sand")});
    const std::string json = stats.Json();
    EXPECT_NE(json.find("\"coinShare\": 0.2,"), std::string::npos) << json;
    EXPECT_NE(json.find("\"causes\": {\"train\": 2, \"sand\": 1}"), std::string::npos) << json;
    EXPECT_NE(json.find("\"zones\": [1, 1, 1, 0, 0]"), std::string::npos) << json;
    const std::string table = stats.Table();
    EXPECT_NE(table.find("coins' share of the score: 20.0 %"), std::string::npos) << table;
    EXPECT_NE(table.find("caught 3, not caught 0"), std::string::npos) << table;
    EXPECT_NE(table.find("  train         2   66.7 %\n  sand          1   33.3 %\n"),
              std::string::npos)
        << table;
}

}  // namespace
}  // namespace Halbrook::App
