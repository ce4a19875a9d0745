// The first 200 m of the shipped course leave no lane to hide in and show a new player a fair
// mix of pieces: over the previews of several seeds, no column runs long without a wall, and
// every seed lays at least seven kinds of piece before 200 m.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "headless_run_support.h"

namespace Halbrook::App {
namespace {

constexpr int kFirstZoneEnd = 200;  // metres (rows)
constexpr int kColumns = 10;

struct FirstZone {
    int longestWallFreeRun = 0;  // rows of one column without a wall cell (B)
    std::set<std::string> kinds;
};

FirstZone Survey(const std::string& seed) {
    const Testing::HeadlessRun run =
        Testing::RunHeadless("", {"--scene", "1", "--seed", seed, "--preview-course", "400"});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    const nlohmann::json report = nlohmann::json::parse(run.report);
    std::map<int, std::string> rows;
    FirstZone zone;
    for (const nlohmann::json& batch : report.at("course")) {
        const int z = batch.at("z").get<int>();
        const nlohmann::json& cells = batch.at("cells");
        for (std::size_t row = 0; row < cells.size(); ++row) {
            rows[z + static_cast<int>(row)] = cells[row].get<std::string>();
        }
        for (const nlohmann::json& piece : batch.at("pieces")) {
            if (z + piece.at("row").get<int>() < kFirstZoneEnd) {
                zone.kinds.insert(piece.at("name").get<std::string>());
            }
        }
    }
    EXPECT_GE(rows.rbegin()->first, kFirstZoneEnd) << "seed " << seed;
    for (int column = 0; column < kColumns; ++column) {
        int run = 0;
        for (const auto& [z, cells] : rows) {
            if (z >= kFirstZoneEnd) break;
            run = cells.at(column) == 'B' ? 0 : run + 1;
            zone.longestWallFreeRun = std::max(zone.longestWallFreeRun, run);
        }
    }
    return zone;
}

TEST(FirstZoneCourseTest, NoColumnRunsLongWithoutAWallAndSevenKindsComeBy200Metres) {
    for (int seed = 0; seed < 8; ++seed) {
        const FirstZone zone = Survey(std::to_string(seed));
        // With only narrow walls in the middle lanes, a column went 130-175 rows without one.
        EXPECT_LE(zone.longestWallFreeRun, 90) << "seed " << seed;
        EXPECT_GE(zone.kinds.size(), 7u) << "seed " << seed;
    }
}

}  // namespace
}  // namespace Halbrook::App
