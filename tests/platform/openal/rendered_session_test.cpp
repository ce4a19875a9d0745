// Headless sessions rendered with --audio and listened to: the file is as long as the session,
// never clips, and the music plays on through deaths, a revive and a restart until the main
// menu loads, holding while the rewarded video plays; a bot's run is heard to its death's
// sting, and sound switched off stays off in the gameplay scene entered directly.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "platform/prefs/sqlite_prefs.h"
#include "platform/prefs/temp_directory.h"
#include "wave_analysis.h"

namespace Halbrook {
namespace {

using Testing::WaveAnalysis;

constexpr double kFrame = 1.0 / 60.0;
constexpr double kFade = 0.1;

class RenderedSessionTest : public ::testing::Test {
  protected:
    // Plays `replay` in the gameplay scene for `frames`, rendering its sound; returns the report.
    std::string Render(const std::string& replay, int frames) {
        return RenderWith("--replay '" HALBROOK_CONTENT_DIR "/replays/" + replay + "' --frames " +
                          std::to_string(frames));
    }

    // The gameplay scene played as `play` says, its sound rendered; returns the report.
    std::string RenderWith(const std::string& play) {
        const std::string command =
            "'" HALBROOK_BINARY "' --headless --scene 1 --seed demo1 --prefs '" +
            dir_.File("prefs.db") + "' " + play + " --audio '" + Wave() + "' --report '" +
            dir_.File("report.json") + "' > '" + dir_.File("output.txt") + "' 2>&1";
        const int status = std::system(command.c_str());
        EXPECT_EQ(WEXITSTATUS(status), 0) << Read(dir_.File("output.txt"));
        return Read(dir_.File("report.json"));
    }

    std::string Wave() const { return dir_.File("session.wav"); }
    std::string PrefsFile() const { return dir_.File("prefs.db"); }

    static std::string Read(const std::string& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    Testing::TempDirectory dir_;
};

// The frame of the first report event of `kind` named `name`, or -1.
int FrameOf(const std::string& report, const std::string& kind, const std::string& name) {
    const std::regex event("\\{\"frame\": (\\d+), \"kind\": \"" + kind + "\", \"name\": \"" + name +
                           "\"\\}");
    std::smatch match;
    return std::regex_search(report, match, event) ? std::stoi(match[1]) : -1;
}

TEST_F(RenderedSessionTest, TheDemoIsAsLongAsTheSessionNeverClipsAndHasNoGapInItsMusic) {
    const std::string report = Render("demo.replay", 1200);
    const WaveAnalysis heard = WaveAnalysis::ReadFile(Wave());
    EXPECT_EQ(heard.SampleRate(), 44100);
    EXPECT_EQ(heard.Frames(), 1200u * 44100u / 60u);
    EXPECT_LT(heard.Peak(0.0, 20.0), 0.99f);
    EXPECT_LT(heard.LongestQuiet(0.0, 20.0, 0.1, 0.003f), 0.1);
    // Every event the demo posts is in the bank: the mixer would have logged it.
    EXPECT_EQ(report.find("\"kind\": \"log\""), std::string::npos) << report;
}

TEST_F(RenderedSessionTest, MusicPlaysThroughDeathReviveAndRestartAndStopsWhenTheMenuLoads) {
    const std::string report = Render("death_revive_restart_quit.replay", 3700);
    const WaveAnalysis heard = WaveAnalysis::ReadFile(Wave());
    const int death = FrameOf(report, "audio", "Play_Death");
    const int video = FrameOf(report, "ad", "rewarded-shown");
    const int revived = FrameOf(report, "ad", "rewarded-closed");
    const int menu = FrameOf(report, "scene", "0");
    ASSERT_GT(death, 0) << report;
    ASSERT_GT(video, death) << report;
    ASSERT_GT(revived, video) << report;
    ASSERT_GT(menu, revived) << report;
    // The session is the one its header tells: three runs end before the quit (the revived
    // run, the restarted one), not a restart clicked while a run still goes on.
    int deaths = 0;
    for (std::size_t at = report.find("\"kind\": \"death\""); at != std::string::npos;
         at = report.find("\"kind\": \"death\"", at + 1)) {
        ++deaths;
    }
    ASSERT_EQ(deaths, 3) << report;
    EXPECT_EQ(report.find("\"kind\": \"log\""), std::string::npos) << report;
    // Music from the first frame to the quit, deaths, revive and restart included, but for
    // the rewarded video, which plays over a game that holds its sound.
    const double quit = (menu - 1) * kFrame;
    EXPECT_LT(heard.LongestQuiet(0.0, video * kFrame, 0.1, 0.003f), 0.1);
    EXPECT_LT(heard.Rms(video * kFrame + kFade, revived * kFrame), 0.0005f);
    // The sound comes back from the video over a short fade.
    EXPECT_LT(heard.LongestQuiet(revived * kFrame + kFade, quit, 0.1, 0.003f), 0.1);
    // The frame of the quit stops every sound of the run over a short fade, not a cut; the
    // menu's music follows.
    const float before = heard.Rms(quit - 0.5, quit);
    EXPECT_GT(heard.Rms(quit, quit + 0.02), 0.3f * before);
    EXPECT_GT(heard.Rms(quit + kFrame, quit + 1.0), 0.003f);
    EXPECT_LT(heard.Peak(0.0, 3700 * kFrame), 0.99f);
}

TEST_F(RenderedSessionTest, ABotsRunIsHeardToTheEndOfItsDeathsSting) {
    const std::string report = RenderWith("--bot --bot-player idle");
    const WaveAnalysis heard = WaveAnalysis::ReadFile(Wave());
    const int death = FrameOf(report, "audio", "Play_Death");
    ASSERT_GT(death, 0) << report;
    const double died = death * kFrame;
    ASSERT_GE(heard.Frames() / 44100.0, died + 1.5);
    // The sting, 440 Hz falling to 220, over what was playing.
    EXPECT_GT(heard.Rms(died, died + 1.2), 0.003f);
    EXPECT_GT(heard.Rms(died, died + 1.2), heard.Rms(died - 1.0, died));
}

TEST_F(RenderedSessionTest, SoundSwitchedOffInTheMenuStaysOffInTheGameplayScene) {
    {
        SqlitePrefs prefs(PrefsFile());
        prefs.SetInt("IsSoundOn", 0);
        ASSERT_TRUE(prefs.Flush());
    }
    const std::string report = Render("demo.replay", 600);
    const WaveAnalysis heard = WaveAnalysis::ReadFile(Wave());
    EXPECT_EQ(heard.Frames(), 600u * 44100u / 60u);
    EXPECT_LT(heard.Peak(0.0, 10.0), 0.0005f) << report;
}

}  // namespace
}  // namespace Halbrook
