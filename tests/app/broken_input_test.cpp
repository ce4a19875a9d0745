// Every file and value the game reads from outside, broken: at start-up or during play the run
// ends with one line on stderr naming the file or value and what is wrong, and exit code 2;
// never an abort, a hang or a silent success.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "headless_run_support.h"
#include "platform/content/content_path.h"
#include "platform/prefs/temp_directory.h"

namespace Halbrook {
namespace {

namespace fs = std::filesystem;
using Testing::HeadlessRun;
using Testing::RunHeadless;

// A copy of content/ that the runs started while it lives read instead of the real one.
class ContentCopy {
  public:
    ContentCopy() {
        fs::copy(ContentPath(""), Root(), fs::copy_options::recursive);
        setenv("HALBROOK_CONTENT", Root().c_str(), 1);
    }
    ~ContentCopy() { unsetenv("HALBROOK_CONTENT"); }
    ContentCopy(const ContentCopy&) = delete;
    ContentCopy& operator=(const ContentCopy&) = delete;

    fs::path Root() const { return directory_.Path() / "content"; }

  private:
    Testing::TempDirectory directory_;
};

void Write(const fs::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

void ReplaceFolder(const fs::path& file) {
    fs::remove(file);
    fs::create_directory(file);
}

// Replaces the first `from` in the file by `to`.
void Edit(const fs::path& file, const std::string& from, const std::string& to) {
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from << " in " << file;
    Write(file, text.replace(at, from.size(), to));
}

struct BrokenCase {
    const char* name;
    std::function<void(const fs::path& content)> breakContent;  // nothing: content stays sound
    std::string replay;
    std::vector<std::string> arguments;
    std::vector<std::string> named;  // what the one line must say
    // Builds a replay too big to keep in the case (every test process builds the cases at
    // start-up); used instead of `replay` when set.
    std::string (*makeReplay)() = nullptr;
};

// One tilt line of 50 million digits.
std::string HugeReplayLine() {
    return "0 tilt " + std::string(50'000'000, '7') + "x\n";
}

// Nine lines of anchors, each naming the one before ten times: ten to the ninth values.
std::string AliasBomb() {
    std::string text = "name: coin\nl0: &l0 [x, x, x, x, x, x, x, x, x, x]\n";
    for (int level = 1; level < 9; ++level) {
        const std::string before = "*l" + std::to_string(level - 1);
        text += "l" + std::to_string(level) + ": &l" + std::to_string(level) + " [";
        for (int i = 0; i < 10; ++i)
            text += (i ? ", " : "") + before;
        text += "]\n";
    }
    return text;
}

std::string MillionClicks() {
    std::string replay;
    for (int i = 0; i < 1'000'000; ++i)
        replay += "3 click PlayButton\n";
    return replay;
}

std::string LongTypedText() {
    return "0 text flingForceInp " + std::string(2000, '9') + "\n";
}

const std::vector<BrokenCase>& Cases() {
    static const std::vector<BrokenCase> cases = {
        {"ASceneLoadedDuringPlay",
         [](const fs::path& content) { Write(content / "scenes/gameplay.yaml", "objects: 3\n"); },
         "5 click PlayButton\n",
         {"--frames", "30"},
         {"gameplay.yaml", "'objects' must be a list"}},
        {"AFolderForTheGameplayScene",
         [](const fs::path& content) { ReplaceFolder(content / "scenes/gameplay.yaml"); },
         "",
         {"--scene", "1", "--frames", "5"},
         {"gameplay.yaml", "a folder stands where the file should be"}},
        {"AFolderForAPiece",
         [](const fs::path& content) { ReplaceFolder(content / "pieces/coin.yaml"); },
         "",
         {"--scene", "1", "--frames", "5"},
         {"coin.yaml", "a folder stands where the file should be"}},
        {"AFifoForAPiece",
         [](const fs::path& content) {
             fs::remove(content / "pieces/coin.yaml");
             ASSERT_EQ(mkfifo((content / "pieces/coin.yaml").c_str(), 0600), 0);
         },
         "",
         {"--scene", "1", "--frames", "5"},
         {"coin.yaml", "not an ordinary file"}},
        {"APieceOfAliasesThatExpandWithoutEnd",
         [](const fs::path& content) { Write(content / "pieces/coin.yaml", AliasBomb()); },
         "",
         {"--scene", "1", "--frames", "5"},
         {"coin.yaml:", "values once its aliases are expanded"}},
        {"AnAliasInsideTheNodeItNames",
         [](const fs::path& content) {
             Write(content / "pieces/coin.yaml", "name: coin\nchildren: &loop\n  - *loop\n");
         },
         "",
         {"--scene", "1", "--frames", "5"},
         {"coin.yaml:"}},
        {"AHugeObstaclePool",
         [](const fs::path& content) {
             Edit(content / "scenes/gameplay.yaml", "obstaclePoolSize: 12",
                  "obstaclePoolSize: 2000000000");
         },
         "",
         {"--scene", "1", "--frames", "5"},
         {"gameplay.yaml:", "obstaclePoolSize = 2e+09 is outside its range 0 to 1000"}},
        {"AHugeBulletPool",
         [](const fs::path& content) {
             Edit(content / "pieces/cannon.yaml", "poolSize: 3", "poolSize: 2000000000");
         },
         "",
         {"--scene", "1", "--frames", "5"},
         {"cannon.yaml:", "poolSize = 2e+09 is outside its range 0 to 1000"}},
        // Tunables outside their declared ranges.
        {"SandThatThrowsTheSkaterBack",
         [](const fs::path& content) {
             Edit(content / "pieces/sand.yaml", "slowdownMultiplier: 0.4",
                  "slowdownMultiplier: 120");
         },
         "",
         {"--scene", "1", "--frames", "5"},
         {"sand.yaml:", "slowdownMultiplier = 120 is outside its range 0 to 20"}},
        {"ACrusherTooFastToCatch",
         [](const fs::path& content) {
             // The crusher's curve, whatever its authored speeds, with 150 m/s in its last zone.
             const fs::path scene = content / "scenes/gameplay.yaml";
             std::ifstream in(scene);
             std::string text((std::istreambuf_iterator<char>(in)), {});
             const std::size_t key = text.find("remoteSettingsKey: crusherSpeed");
             const std::size_t open = text.find("difficultyValues: [", key);
             const std::size_t close = text.find(']', open);
             ASSERT_NE(close, std::string::npos);
             Write(scene,
                   text.replace(open, close + 1 - open, "difficultyValues: [3, 3, 3, 3, 150]"));
         },
         "",
         {"--scene", "1", "--frames", "5"},
         {"gameplay.yaml:",
          "speedController.difficultyValues[4] = 150 is outside its range 0.5 to 100"}},
        {"AWeightThatOverflowsThePool",
         [](const fs::path& content) {
             Edit(content / "pieces/small_wall.yaml", "weight: 4", "weight: 1000000000");
         },
         "",
         {"--scene", "1", "--frames", "5"},
         {"small_wall.yaml:", "weight = 1e+09 is outside its range 0 to 1000"}},
        {"AnArmWithoutACheckpoint",
         [](const fs::path& content) {
             Edit(content / "pieces/robotic_arm.yaml", "angleAmountCheckpoint: 90",
                  "angleAmountCheckpoint: 0");
         },
         "",
         {"--scene", "1", "--frames", "5"},
         {"robotic_arm.yaml:", "angleAmountCheckpoint = 0 is outside its range 1 to 360"}},
        {"PiecePoolsWhoseCannonsPoolBullets",
         [](const fs::path& content) {
             Edit(content / "scenes/gameplay.yaml", "obstaclePoolSize: 12",
                  "obstaclePoolSize: 1000");
             Edit(content / "pieces/cannon.yaml", "poolSize: 3", "poolSize: 1000");
         },
         "",
         {"--scene", "1", "--frames", "5"},
         {"gameplay.yaml:", "copies in all, their cannons' bullets included"}},
        {"ABulletThatNamesItselfAsItsCannonsBullet",
         [](const fs::path& content) {
             std::ofstream(content / "templates/bullet.yaml", std::ios::app)
                 << "  - name: Gun\n    components:\n      - type: CannonBehaviour\n"
                    "        bulletTemplate: bullet\n";
         },
         "",
         {"--scene", "1", "--frames", "5"},
         {"bullet.yaml:", "names 'bullet', a template that names itself"}},
        {"AFarOffLastReplayFrame", {}, "1000000000000 back\n", {}, {":1:", "beyond the last"}},
        {"ALastReplayFrameAtTheEndOfItsType",
         {},
         "9223372036854775807 back\n",
         {},
         {":1:", "beyond the last"}},
        {"AHugeReplayLine",
         {},
         "",
         {},
         {":1:", "the line is longer than 4096 characters"},
         HugeReplayLine},
        {"AMillionClicksInOneFrame",
         {},
         "",
         {},
         {":257:", "frame 3 has more than 256 events"},
         MillionClicks},
        {"ALongTypedText",
         {},
         "",
         {},
         {":1:", "a field takes at most 1024 characters", "(2000 characters)"},
         LongTypedText},
        {"AReportToAFullDisk",
         {},
         "",
         {"--frames", "5", "--report", "/dev/full"},
         {"cannot write the report to /dev/full"}},
        {"ARecordingToAFullDisk",
         {},
         Testing::kOneFling,
         {"--scene", "1", "--frames", "30", "--record", "/dev/full"},
         {"cannot write the replay file /dev/full"}},
    };
    return cases;
}

class BrokenInputTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenInputTest, EndsTheRunWithOneLineNamingItAndExitCodeTwo) {
    const BrokenCase& broken = GetParam();
    std::optional<ContentCopy> content;
    if (broken.breakContent) broken.breakContent(content.emplace().Root());
    const HeadlessRun run =
        RunHeadless(broken.makeReplay ? broken.makeReplay() : broken.replay, broken.arguments);
    EXPECT_EQ(run.exitCode, 2) << run.errors;
    for (const std::string& part : broken.named)
        EXPECT_NE(run.errors.find(part), std::string::npos) << run.errors.substr(0, 400);
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1)
        << run.errors.substr(0, 400);
    EXPECT_LT(run.errors.size(), 400u);
}

INSTANTIATE_TEST_SUITE_P(Inputs, BrokenInputTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<BrokenCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace Halbrook
