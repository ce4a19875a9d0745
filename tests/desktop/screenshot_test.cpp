// The game's own --screenshot, run as a player would run it, on a virtual display.
#include <gtest/gtest.h>

#include <cmath>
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

// The first train2 piece of a preview report's course list beyond `fromZ`: the z of its
// track's middle.
float FirstTrainTrackZ(const std::string& report, float fromZ) {
    for (std::size_t train = report.find("{\"name\": \"train2\""); train != std::string::npos;
         train = report.find("{\"name\": \"train2\"", train + 1)) {
        const std::size_t batch = report.rfind("{\"z\": ", train);
        const std::size_t row = report.find("\"row\": ", train);
        // The track runs one metre into the piece, which starts at its row of the batch.
        const float z =
            std::stof(report.substr(batch + 6)) + std::stof(report.substr(row + 7)) + 1.0f;
        if (z > fromZ) return z;
    }
    return -1.0f;
}

// Where the headless preview says a train is laid, the window's preview draws one: a blue,
// seen from above, that neither the path, its rails nor the walls have.
TEST_F(ScreenshotTest, APreviewInTheWindowShowsTheTrainWhereTheCourseListLaysIt) {
    HALBROOK_REQUIRE_XVFB();
    const fs::path report = dir_ / "course.json";
    const std::string course = "--scene 1 --seed train-shot --screen 540x960 --preview-course ";
    ASSERT_EQ(Game("--headless " + course + "300 --report '" + report.string() + "'").exitCode, 0);
    std::ifstream in(report);
    std::stringstream text;
    text << in.rdbuf();
    // Past the first 100 m, where the camera has settled behind the ghost.
    const float trackZ = FirstTrainTrackZ(text.str(), 100.0f);
    ASSERT_GT(trackZ, 100.0f) << "no train from 100 m to 300 m";

    // The ghost flies from z = 0 at 17 m/s; the shot is taken with the train 8 m ahead of it,
    // in the band of the picture just above the skater (which stands at about 0.7 of the
    // height).
    const long frame = std::lround((trackZ - 8.0f) / 17.0f * 60.0f);
    const fs::path shot = dir_ / "train.png";
    const GameRun run = Game(course + "3000 --frames " + std::to_string(frame) + " --screenshot '" +
                             shot.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const RgbaImage image = PngFile::Read(shot.string());
    // Blue with more green than red: the violet walls have more red.
    const auto trainBlue = [](Rgb c) { return c.b > c.g + 45 && c.b > c.r + 80 && c.g > c.r; };
    EXPECT_GE(CountPixels(image, 0.15f, 0.45f, 0.85f, 0.62f, trainBlue), 1500)
        << "no train ahead of the skater at frame " << frame;

    // A preview that ends before the frame asked for says so instead of saving nothing.
    const GameRun early = Game(course + "20 --frames " + std::to_string(frame) + " --screenshot '" +
                               (dir_ / "early.png").string() + "'");
    EXPECT_EQ(early.exitCode, 2);
    EXPECT_NE(early.output.find("no screenshot taken"), std::string::npos) << early.output;
    EXPECT_FALSE(fs::exists(dir_ / "early.png"));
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
