// A course preview shows what a player meets: for one seed, the preview ghost, the bot and a
// player who only swipes straight ahead are laid the same batches, in the same order, cell for
// cell, however differently they start and move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless_run_support.h"

namespace Halbrook::App {
namespace {

// The report's course list, one text per batch (its z, pieces and cells).
std::vector<std::string> Batches(const std::string& report) {
    std::vector<std::string> batches;
    const std::size_t course = report.find("\"course\": [");
    if (course == std::string::npos) return batches;
    const std::string marker = "{\"z\": ";
    std::size_t at = report.find(marker, course);
    while (at != std::string::npos) {
        // A batch ends with its list of cells.
        const std::size_t end = report.find("\"]}", report.find("\"cells\": [", at));
        if (end == std::string::npos) break;
        batches.push_back(report.substr(at, end + 3 - at));
        at = report.find(marker, end);
    }
    return batches;
}

std::vector<std::string> CourseOf(const std::vector<std::string>& arguments) {
    const Testing::HeadlessRun run = Testing::RunHeadless("", arguments);
    EXPECT_EQ(run.exitCode, 0) << run.errors;
    return Batches(run.report);
}

TEST(PreviewMatchesPlayTest, APreviewAndPlayedRunsOfASeedLayTheSameBatches) {
    for (const std::string seed : {"3", "preview-matches"}) {
        const std::vector<std::string> preview =
            CourseOf({"--scene", "1", "--seed", seed, "--preview-course", "2500"});
        ASSERT_GT(preview.size(), 40u) << seed;
        // The last batch of a run may be cut off by its end; every earlier one must match.
        for (const std::string player : {"bot", "straight"}) {
            const std::vector<std::string> played =
                CourseOf({"--bot", "--bot-player", player, "--seed", seed, "--frames", "7200"});
            ASSERT_GE(played.size(), 2u) << seed << " " << player;
            ASSERT_LE(played.size(), preview.size()) << seed << " " << player;
            for (std::size_t i = 0; i < played.size(); ++i) {
                EXPECT_EQ(played[i], preview[i]) << "seed " << seed << ", " << player << ", batch "
                                                 << i << " of " << played.size();
            }
        }
    }
}

}  // namespace
}  // namespace Halbrook::App
