// --stats plays the seeds it is told: 0 to N - 1 by default, and from --first-seed on when a
// designer wants courses the content was not tuned on. The report names each run's seed.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace Halbrook {
namespace {

// The seeds named in the JSON report of `halbrook --stats <arguments>`, in their order.
std::vector<std::string> SeedsPlayed(const std::string& arguments) {
    const std::filesystem::path report =
        std::filesystem::temp_directory_path() /
        ("halbrook_stats_seeds_" + std::to_string(::getpid()) + ".json");
    const std::string command = std::string(HALBROOK_BINARY) +
                                " --stats --bot-player idle --jobs 2 " + arguments + " --report " +
                                report.string() + " >/dev/null 2>&1";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    std::ifstream in(report);
    std::stringstream text;
    text << in.rdbuf();
    std::filesystem::remove(report);
    std::vector<std::string> seeds;
    const std::string json = text.str();
    const std::regex seed("\"seed\":\\s*\"([^\"]*)\"");
    for (auto match = std::sregex_iterator(json.begin(), json.end(), seed);
         match != std::sregex_iterator(); ++match) {
        seeds.push_back((*match)[1]);
    }
    return seeds;
}

TEST(StatsSeedRangeTest, TheRunsArePlayedOnTheSeedsFromTheFirstSeedOn) {
    EXPECT_EQ(SeedsPlayed("--seeds 3"), (std::vector<std::string>{"0", "1", "2"}));
    EXPECT_EQ(SeedsPlayed("--seeds 3 --first-seed 1000"),
              (std::vector<std::string>{"1000", "1001", "1002"}));
}

}  // namespace
}  // namespace Halbrook
