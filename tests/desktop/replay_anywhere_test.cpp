// A replay plays to the same report on any screen and in the window: a bot's run recorded
// headless on a small phone's screen, played back headless on three screens of other sizes and
// shapes and in a window, run as a player would run the game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "picture.h"
#include "xvfb_server.h"

namespace Halbrook::Desktop::Testing {
namespace {

namespace fs = std::filesystem;

class ReplayAnywhereTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("halbrook-anywhere-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The report of the game run with `arguments` (on the virtual display when `window`), on a
    // fresh install; empty when the run failed, the reason in `failure`.
    std::string Report(const std::string& name, const std::string& arguments, bool window) {
        const fs::path report = dir_ / (name + ".json");
        const fs::path prefs = dir_ / (name + ".db");
        const std::string command =
            (window ? "DISPLAY=" + XvfbServer::Shared().Display() + " " : std::string()) + "'" +
            HALBROOK_BINARY "' " + (window ? "" : "--headless ") + "--prefs '" + prefs.string() +
            "' --report '" + report.string() + "' " + arguments + " > '" +
            (dir_ / "output.txt").string() + "' 2>&1";
        if (std::system(command.c_str()) != 0) {
            std::ifstream log(dir_ / "output.txt");
            std::stringstream text;
            text << log.rdbuf();
            failure = name + ": " + text.str();
            return "";
        }
        std::ifstream in(report);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path dir_;
    std::string failure;
};

TEST_F(ReplayAnywhereTest, ABotRunRecordedOnOneScreenPlaysTheSameOnOthersAndInTheWindow) {
    HALBROOK_REQUIRE_XVFB();
    const std::string recording = (dir_ / "bot.replay").string();
    const std::string game = "--scene 1 --seed anywhere --frames 240 ";
    const std::string played =
        Report("bot", game + "--screen 540x960 --bot --record '" + recording + "'", false);
    ASSERT_FALSE(played.empty()) << failure;
    const std::string replay = game + "--replay '" + recording + "' ";
    for (const char* screen : {"540x960", "1080x1920", "1280x720"}) {
        EXPECT_EQ(Report(screen, replay + "--screen " + screen, false), played)
            << screen << " " << failure;
    }
    EXPECT_EQ(Report("window", replay + "--screen 540x960", true), played) << failure;

    // A landscape window turns to the replay's portrait shape, keeping its height.
    const std::string shot = (dir_ / "landscape.png").string();
    Report("landscape",
           "--scene 1 --seed anywhere --frames 30 --replay '" + recording +
               "' --screen 1280x720 --screenshot '" + shot + "'",
           true);
    const RgbaImage picture = PngFile::Read(shot);
    EXPECT_EQ(picture.width, 405);
    EXPECT_EQ(picture.height, 720);
}

}  // namespace
}  // namespace Halbrook::Desktop::Testing
