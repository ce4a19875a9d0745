// The bot plays the game through its real input: it threads a course built to need it (walls
// across the whole course with a gap one column wide, the gap a column to one side or the
// other from one wall to the next), and the run it
// records is an ordinary replay that plays back to the same report.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>

#include "app/bot/bot_run.h"
#include "app/command_line.h"
#include "app/headless_run_support.h"

namespace Halbrook::App {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A wall across the whole course but for column `gap`, with two open rows before it and nine
// after, so that the next wall stands ten metres on.
std::string GapGrid(const std::string& name, int gap) {
    std::string wall;
    for (int column = 0; column < 10; ++column) {
        wall += column == gap ? ". " : (column == 0 ? "B* " : "B  ");
    }
    std::string text =
        "name: " + name + "\nsize: 10 x 12\nfootprint: 10 x 1\nflippable: false\ncells:\n";
    for (int row = 0; row < 12; ++row)
        text += "  " + (row == 2 ? wall : std::string(".  .  .  .  .  .  .  .  .  .")) + "\n";
    return text;
}

// Its template: two blocks on either side of the gap, in the wall's row.
std::string GapPiece(const std::string& name, int gap) {
    const auto block = [](const std::string& blockName, float from, float to) {
        std::ostringstream text;
        text << "  - name: " << blockName << "\n    tag: Obstacle\n    position: ["
             << (from + to) / 2.0f << ", 0.6, 0.5]\n    scale: [" << to - from
             << ", 1.2, 1]\n    components:\n      - type: BoxCollider\n";
        return text.str();
    };
    std::string text = "name: " + name +
                       "\ntag: Obstacle\ncomponents:\n  - type: GridData\n"
                       "    usesProgressiveWeight: false\n    weight: 1\n    gridMatrix: " +
                       name + "\n    orientation: RIGHT\nchildren:\n";
    if (gap > 0) text += block("Near", 0.0f, static_cast<float>(gap));
    if (gap < 9) text += block("Far", static_cast<float>(gap + 1), 10.0f);
    return text;
}

// The game's content with only the gap walls for obstacles and no coins.
class GapCourse {
  public:
    GapCourse() : dir_(fs::temp_directory_path() / ("halbrook-gaps-" + std::to_string(getpid()))) {
        fs::remove_all(dir_);
        fs::copy(HALBROOK_CONTENT_DIR, dir_, fs::copy_options::recursive);
        for (const auto& [name, gap] : {std::pair{"gap_left", 4}, std::pair{"gap_right", 5}}) {
            std::ofstream(dir_ / "grids" / (std::string(name) + ".grid")) << GapGrid(name, gap);
            std::ofstream(dir_ / "pieces" / (std::string(name) + ".yaml")) << GapPiece(name, gap);
        }
        const fs::path scene = dir_ / "scenes" / "gameplay.yaml";
        std::string text = ReadAll(scene);
        text = std::regex_replace(text, std::regex(R"(obstaclePieces: \[[^\]]*\])"),
                                  "obstaclePieces: [gap_left, gap_right]");
        text = std::regex_replace(text, std::regex(R"((coinSpawn\w+Chance): [0-9.]+)"), "$1: 0");
        std::ofstream(scene) << text;
        if (const char* value = std::getenv("HALBROOK_CONTENT")) saved_ = value;
        setenv("HALBROOK_CONTENT", dir_.c_str(), 1);
    }
    ~GapCourse() {
        if (saved_) {
            setenv("HALBROOK_CONTENT", saved_->c_str(), 1);
        } else {
            unsetenv("HALBROOK_CONTENT");
        }
        fs::remove_all(dir_);
    }
    GapCourse(const GapCourse&) = delete;
    GapCourse& operator=(const GapCourse&) = delete;

  private:
    fs::path dir_;
    std::optional<std::string> saved_;
};

TEST(BotPlayerTest, ThreadsOneColumnGapsThatChangeSides) {
    const GapCourse course;
    Options options = ParseCommandLine({"--headless", "--bot"});
    constexpr int64_t kMinute = 3600;
    const RunWatcher::Result result = PlayBotRun(options, "gaps", kMinute);
    EXPECT_FALSE(result.caught) << "caught after " << result.seconds << " s at z "
                                << result.distance << " (" << result.cause << ")";
    // A wall every ten metres: it got through more than a dozen of them.
    EXPECT_GT(result.distance, 150.0);
}

TEST(BotPlayerTest, ARecordedRunReplaysToTheSameReport) {
    const fs::path dir = fs::temp_directory_path() / ("halbrook-bot-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string replay = (dir / "bot.replay").string();
    const Testing::HeadlessRun played =
        Testing::RunHeadless("", {"--bot", "--seed", "7", "--frames", "1500", "--record", replay});
    ASSERT_EQ(played.exitCode, 0) << played.errors;
    const std::string recorded = ReadAll(replay);
    EXPECT_NE(recorded.find("touch began"), std::string::npos) << recorded;
    const int frames = static_cast<int>(played.NumberField("frames"));
    const Testing::HeadlessRun replayed = Testing::RunHeadless(
        recorded, {"--scene", "1", "--seed", "7", "--frames", std::to_string(frames)});
    ASSERT_EQ(replayed.exitCode, 0) << replayed.errors;
    EXPECT_EQ(replayed.report, played.report);
    fs::remove_all(dir);
}

}  // namespace
}  // namespace Halbrook::App
