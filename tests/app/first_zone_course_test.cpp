// The shipped course leaves no lane to hide in, and its first 200 m show a new player a fair mix
// of pieces: over the previews of several seeds, no column runs long without a cell that closes
// it (a wall, or a track, sweep or cannon row that closes it at times), in the first 200 m or
// over 2 km, and every seed lays at least seven kinds of piece before 200 m.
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
constexpr int kCourseLength = 2000;
constexpr int kColumns = 10;

struct Course {
    // Rows of one column without a cell blocked (B) or blocked at times (T), in the first zone
    // and over the whole course.
    int longestOpenRunInFirstZone = 0;
    int longestOpenRun = 0;
    std::set<std::string> firstZoneKinds;
};

Course Survey(const std::string& seed) {
    const Testing::HeadlessRun run = Testing::RunHeadless(
        "", {"--scene", "1", "--seed", seed, "--preview-course", std::to_string(kCourseLength)});
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    const nlohmann::json report = nlohmann::json::parse(run.report);
    std::map<int, std::string> rows;
    Course course;
    for (const nlohmann::json& batch : report.at("course")) {
        const int z = batch.at("z").get<int>();
        const nlohmann::json& cells = batch.at("cells");
        for (std::size_t row = 0; row < cells.size(); ++row) {
            rows[z + static_cast<int>(row)] = cells[row].get<std::string>();
        }
        for (const nlohmann::json& piece : batch.at("pieces")) {
            if (z + piece.at("row").get<int>() < kFirstZoneEnd) {
                course.firstZoneKinds.insert(piece.at("name").get<std::string>());
            }
        }
    }
    EXPECT_GE(rows.rbegin()->first, kCourseLength - 100) << "seed " << seed;
    for (int column = 0; column < kColumns; ++column) {
        int run = 0;
        for (const auto& [z, cells] : rows) {
            const char cell = cells.at(column);
            run = cell == 'B' || cell == 'T' ? 0 : run + 1;
            course.longestOpenRun = std::max(course.longestOpenRun, run);
            if (z < kFirstZoneEnd)
                course.longestOpenRunInFirstZone = std::max(course.longestOpenRunInFirstZone, run);
        }
    }
    return course;
}

TEST(FirstZoneCourseTest, NoColumnRunsLongWithoutAWallAndSevenKindsComeBy200Metres) {
    for (int seed = 0; seed < 8; ++seed) {
        const Course course = Survey(std::to_string(seed));
        // Before the layout watched its lanes, a column of these seeds went up to 69 rows open
        // in the first 200 m and 148 over 2 km.
        EXPECT_LE(course.longestOpenRunInFirstZone, 60) << "seed " << seed;
        EXPECT_LE(course.longestOpenRun, 60) << "seed " << seed;
        EXPECT_GE(course.firstZoneKinds.size(), 7u) << "seed " << seed;
    }
}

}  // namespace
}  // namespace Halbrook::App
