// Taps on the HUD, the pause and the tuning overlay together, and the rewarded video over the
// death screen, played by the real binary from replays as the window records them: each tap
// is the touch and, when it lands on a button, the click it made.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "headless_run_support.h"
#include "platform/prefs/sqlite_prefs.h"
#include "score/score_calculator.h"

namespace Halbrook {
namespace {

using Testing::FlingAt;
using Testing::HeadlessRun;
using Testing::RunHeadless;

const std::vector<std::string> kGameplay{"--scene", "1", "--seed", "pause"};

// Each run on a fresh install of its own (no high score: the revive is on offer).
std::vector<std::string> Arguments(int frames) {
    const std::string prefs = ::testing::TempDir() + "halbrook-touch-flow-" +
                              ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                              ".db";
    std::filesystem::remove(prefs);
    std::vector<std::string> arguments = kGameplay;
    arguments.insert(arguments.end(), {"--frames", std::to_string(frames), "--prefs", prefs});
    return arguments;
}

// A tap at (x, y) on a 1080x1920 screen from `frame`, and the click it makes on `button`.
std::string Tap(int frame, int x, int y, const std::string& button) {
    const std::string at = " " + std::to_string(x) + " " + std::to_string(y) + "\n";
    return std::to_string(frame) + " touch began" + at + std::to_string(frame + 2) +
           " touch ended" + at + std::to_string(frame + 2) + " click " + button + "\n";
}

std::vector<std::string> Named(const HeadlessRun& run, const std::string& kind) {
    return run.EventNames(kind);
}

TEST(TouchFlowRunTest, TappingThePauseAndOptionsButtonsNeitherFlingsNorStartsTheRun) {
    // The pause button in the top left corner, Resume in the middle; Options in the top right
    // corner, and the overlay's Confirm.
    const std::string taps = Tap(10, 84, 1846, "PauseButton") + Tap(40, 540, 960, "ResumeButton") +
                             Tap(120, 936, 1846, "OptionsButton") + "140 click ConfirmButton\n";
    const HeadlessRun run = RunHeadless(taps, Arguments(200));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.NumberField("stamina"), 100.0);
    EXPECT_EQ(Named(run, "state"), (std::vector<std::string>{"Start", "Paused", "Start", "Start"}));
    for (const std::string& sound : Named(run, "audio"))
        EXPECT_EQ(sound.find("Swipe"), std::string::npos) << sound;
    EXPECT_EQ(run.VectorField("player", "position").z, 0.0f);
}

TEST(TouchFlowRunTest, PausedOverTheOverlayConfirmWaitsAndTheRunGoesOnAfterwards) {
    // The overlay open, the window loses the focus: the pause covers the overlay, so its
    // Confirm cannot be pressed; after the resume the overlay is back, and its Confirm starts
    // a fresh level that runs.
    const std::string replay =
        "5 click OptionsButton\n10 focus lost\n15 click ConfirmButton\n"
        "20 click ResumeButton\n100 click ConfirmButton\n" +
        FlingAt(120);
    const HeadlessRun run = RunHeadless(replay, Arguments(300));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(Named(run, "state"),
              (std::vector<std::string>{"Start", "Paused", "Start", "Start", "Running"}));
    EXPECT_EQ(run.EventFrames("state", "Start")[2], 100);
    EXPECT_EQ(run.StringField("state"), "Running");
    EXPECT_GT(run.VectorField("player", "position").z, 5.0f);
    EXPECT_GT(run.VectorField("crusher", "position").z,
              RunHeadless(replay, Arguments(140)).VectorField("crusher", "position").z);
}

TEST(TouchFlowRunTest, TheRewardedVideoCoversTheDeathScreenUntilItsReward) {
    // Caught at about frame 690; the revive offer is taken at 700, a tap lands where "Try
    // Again" sits under the video, the reward comes when the video ends, then the revive.
    const std::string replay = FlingAt(10) + Tap(700, 540, 960, "ReviveButton") +
                               Tap(750, 540, 691, "RestartButton") +
                               Tap(1100, 540, 691, "RestartButton");
    const HeadlessRun run = RunHeadless(replay, Arguments(1400));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::vector<std::string> ads = Named(run, "ad");
    EXPECT_NE(std::find(ads.begin(), ads.end(), "rewarded-reward"), ads.end());
    const std::vector<int64_t> reward = run.EventFrames("ad", "rewarded-reward");
    const std::vector<int64_t> starts = run.EventFrames("state", "Start");
    ASSERT_EQ(reward.size(), 1u);
    ASSERT_EQ(starts.size(), 2u);
    // No restart under the video: the one after the death is the revive, after the reward.
    EXPECT_GT(starts[1], reward[0]);
    EXPECT_GT(run.NumberField("score"), 0.0) << "a revive keeps the score";
}

TEST(TouchFlowRunTest, TheInterstitialCoversTheDeathScreenUntilItCloses) {
    // A best score out of reach: no revive is offered, so the deaths bring the interstitial
    // (after three to five runs). The player flings and presses "Try Again" once a second
    // throughout, the way a player taps through.
    std::vector<std::string> arguments = Arguments(12000);
    {
        SqlitePrefs prefs(arguments.back());
        prefs.SetFloat(Score::ScoreCalculator::highScoreKey, 100000.0f);
        prefs.Flush();
    }
    std::string replay;
    for (int frame = 10; frame < 12000; frame += 60)
        replay += FlingAt(frame) + std::to_string(frame + 30) + " click RestartButton\n";
    const HeadlessRun run = RunHeadless(replay, arguments);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    const std::vector<int64_t> shown = run.EventFrames("ad", "interstitial-shown");
    const std::vector<int64_t> closed = run.EventFrames("ad", "interstitial-closed");
    ASSERT_FALSE(shown.empty()) << run.report;
    ASSERT_FALSE(closed.empty()) << "shown at " << shown[0];
    const std::vector<int64_t> starts = run.EventFrames("state", "Start");
    for (const int64_t start : starts) {
        EXPECT_FALSE(start > shown[0] && start <= closed[0])
            << "a restart at frame " << start << " under the interstitial";
    }
    EXPECT_GT(starts.back(), closed[0]) << "Try Again works once the interstitial is gone";
}

TEST(TouchFlowRunTest, TheMenusResetQuestionCoversTheMenuUntilAnswered) {
    std::vector<std::string> arguments = Arguments(40);
    arguments[1] = "0";  // the main menu
    const std::string asked = "5 click ResetHighScoreButton\n" + Tap(10, 540, 960, "PlayButton");
    const HeadlessRun covered = RunHeadless(asked, arguments);
    ASSERT_EQ(covered.exitCode, 0) << covered.errors;
    EXPECT_EQ(Named(covered, "scene"), std::vector<std::string>{"0"});
    const HeadlessRun answered = RunHeadless(
        asked + "20 click CancelResetButton\n" + Tap(25, 540, 960, "PlayButton"), arguments);
    EXPECT_EQ(Named(answered, "scene"), (std::vector<std::string>{"0", "1"}));
}

}  // namespace
}  // namespace Halbrook
