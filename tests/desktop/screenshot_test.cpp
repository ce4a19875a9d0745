// The game's own --screenshot, run as a player would run it, on a virtual display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "picture.h"
#include "xvfb_server.h"

namespace Halbrook::Desktop::Testing {
namespace {

namespace fs = std::filesystem;

struct GameRun {
    int exitCode;
    std::string output;
};

class ScreenshotTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("halbrook-shot-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs the game with `arguments` on the virtual display (or on none).
    GameRun Game(const std::string& arguments, bool withDisplay = true) {
        const fs::path log = dir_ / "output.txt";
        std::string command = withDisplay
                                  ? "DISPLAY=" + XvfbServer::Shared().Display() + " "
                                  : "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 ";
        command += "'" HALBROOK_BINARY "' --prefs '" + (dir_ / "prefs.db").string() + "' " +
                   arguments + " > '" + log.string() + "' 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream in(log);
        std::stringstream text;
        text << in.rdbuf();
        return {WEXITSTATUS(status), text.str()};
    }

    fs::path dir_;
};

constexpr Rgb kSkaterSuit{0xFF, 0x6A, 0x3D};

TEST_F(ScreenshotTest, GameplayAfterAReplayShowsTheCourseWithTheSkaterInTheMiddle) {
    HALBROOK_REQUIRE_XVFB();
    const fs::path shot = dir_ / "run.png";
    const GameRun run =
        Game("--scene 1 --seed desktop-test --screen 540x960 --replay '" +
             std::string(HALBROOK_CONTENT_DIR) + "/replays/demo.replay' --frames 90 " +
             "--screenshot '" + shot.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const RgbaImage image = PngFile::Read(shot.string());
    EXPECT_EQ(image.width, 540);
    EXPECT_EQ(image.height, 960);
    // Sky, path and its lines, walls, coins, backdrops, the skater, shadows, the score.
    EXPECT_GE(DistinctColours(image), 12u);
    EXPECT_GE(CountPixels(image, 0.3f, 0.25f, 0.7f, 0.75f, ShadeOf(kSkaterSuit)), 30)
        << "no skater near the middle of the picture";
}

TEST_F(ScreenshotTest, MainMenuShowsItsPlayButton) {
    HALBROOK_REQUIRE_XVFB();
    const fs::path shot = dir_ / "menu.png";
    const GameRun run =
        Game("--scene 0 --screen 360x640 --frames 3 --screenshot '" + shot.string() + "'");
    if (run.exitCode == 2 && run.output.find("there is no scene 0") != std::string::npos) {
        GTEST_SKIP() << "the game has no main menu scene yet";
    }
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const RgbaImage image = PngFile::Read(shot.string());
    EXPECT_EQ(image.width, 360);
    EXPECT_EQ(image.height, 640);
    // The big play button stands in the middle, in the skater's colour, with its label on it.
    EXPECT_GE(CountPixels(image, 0.3f, 0.45f, 0.7f, 0.55f, ShadeOf(kSkaterSuit, 0.03f)), 2000);
    EXPECT_GE(CountPixels(image, 0.3f, 0.45f, 0.7f, 0.55f,
                          [](Rgb c) { return c.r > 240 && c.g > 240 && c.b > 240; }),
              100)
        << "no label on the play button";
}

TEST_F(ScreenshotTest, WithoutADisplayTheGameSaysSoAndSuggestsHeadless) {
    const GameRun run = Game("--scene 1 --frames 1", false);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("display"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("--headless"), std::string::npos) << run.output;
}

TEST_F(ScreenshotTest, AScreenshotNeedsTheFrameToSave) {
    const GameRun run = Game("--screenshot '" + (dir_ / "x.png").string() + "'", false);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.output.find("--frames"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace Halbrook::Desktop::Testing
