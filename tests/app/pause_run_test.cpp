// Pausing a run and the revive offer around a restart, played headless from replays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "headless_run_support.h"

namespace Halbrook {
namespace {

using Testing::FlingAt;
using Testing::HeadlessRun;
using Testing::kOneFling;
using Testing::RunHeadless;

const std::vector<std::string> kGameplay{"--scene", "1", "--seed", "pause"};

std::vector<std::string> Arguments(std::vector<std::string> base, int frames) {
    base.push_back("--frames");
    base.push_back(std::to_string(frames));
    return base;
}

TEST(PauseRunTest, BackDuringARunPausesItUntilResumedAfterAGetReady) {
    const std::string back = std::string(kOneFling) + "40 back\n";
    const HeadlessRun paused = RunHeadless(back, Arguments(kGameplay, 100));
    const HeadlessRun stillPaused = RunHeadless(back, Arguments(kGameplay, 400));
    ASSERT_EQ(paused.exitCode, 0) << paused.errors;
    EXPECT_EQ(paused.StringField("state"), "Paused");
    EXPECT_EQ(paused.EventNames("state"), (std::vector<std::string>{"Start", "Running", "Paused"}));
    EXPECT_EQ(paused.EventFrames("audio", "Pause_All"), std::vector<int64_t>{40});
    // Nothing moves while the run is paused, and the game does not leave.
    EXPECT_EQ(stillPaused.NumberField("frames"), 400);
    EXPECT_EQ(stillPaused.VectorField("player", "position"),
              paused.VectorField("player", "position"));
    EXPECT_EQ(stillPaused.VectorField("crusher", "position"),
              paused.VectorField("crusher", "position"));

    // Resumed at frame 100: a second of get-ready, then the run goes on where it was.
    const HeadlessRun resumed =
        RunHeadless(back + "100 click ResumeButton\n", Arguments(kGameplay, 400));
    ASSERT_EQ(resumed.exitCode, 0) << resumed.errors;
    EXPECT_EQ(resumed.StringField("state"), "Running");
    EXPECT_EQ(resumed.EventNames("state"),
              (std::vector<std::string>{"Start", "Running", "Paused", "Running"}));
    const std::vector<int64_t> resumedAt = resumed.EventFrames("audio", "Resume_All");
    ASSERT_EQ(resumedAt.size(), 1u);
    EXPECT_NEAR(static_cast<double>(resumedAt[0]), 160.0, 2.0);
    EXPECT_GT(resumed.VectorField("player", "position").z,
              paused.VectorField("player", "position").z);
    EXPECT_GT(resumed.VectorField("crusher", "position").z,
              paused.VectorField("crusher", "position").z);
    // The crusher's rumble stops with it at the pause and starts again with the run.
    std::vector<std::string> crusherSounds;
    for (const std::string& name : resumed.EventNames("audio")) {
        if (name.find("Crusher_Rumble") != std::string::npos) crusherSounds.push_back(name);
    }
    EXPECT_EQ(crusherSounds, (std::vector<std::string>{"Play_Crusher_Rumble", "Stop_Crusher_Rumble",
                                                       "Play_Crusher_Rumble"}));
}

TEST(PauseRunTest, BackBeforeTheFirstMovementResumesToAWaitingLevel) {
    const HeadlessRun run = RunHeadless("5 back\n30 back\n", Arguments(kGameplay, 200));
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    // The second back is the resume; the level waits for its first movement again.
    EXPECT_EQ(run.EventNames("state"), (std::vector<std::string>{"Start", "Paused", "Start"}));
    EXPECT_EQ(run.StringField("state"), "Start");
}

TEST(PauseRunTest, TheMenuPausesNothingAndItsBackStillLeavesTheGame) {
    const HeadlessRun run = RunHeadless("5 back\n", {"--scene", "0", "--frames", "100"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.NumberField("frames"), 6);
}

// The revive offer of a death, pressed during the countdown of a plain restart: the reward that
// video would grant must not turn the next death's "Try Again" into a revive.
TEST(PauseRunTest, ARevivePressedDuringARestartsCountdownGrantsNothing) {
    const std::vector<std::string> arguments = Arguments(kGameplay, 4000);
    const HeadlessRun first = RunHeadless(kOneFling, arguments);
    const std::vector<int64_t> firstDeath = first.EventFrames("state", "Stopped");
    ASSERT_EQ(firstDeath.size(), 1u) << first.report;
    const int64_t death = firstDeath[0];

    const std::string restartAndRevive = std::string(kOneFling) + std::to_string(death + 5) +
                                         " click RestartButton\n" + std::to_string(death + 20) +
                                         " click ReviveButton\n" + FlingAt(death + 700);
    const HeadlessRun second = RunHeadless(restartAndRevive, arguments);
    const std::vector<int64_t> deaths = second.EventFrames("state", "Stopped");
    ASSERT_EQ(deaths.size(), 2u) << second.report;

    const std::string tryAgain =
        restartAndRevive + std::to_string(deaths[1] + 5) + " click RestartButton\n";
    const HeadlessRun third = RunHeadless(tryAgain, Arguments(kGameplay, deaths[1] + 400));
    ASSERT_EQ(third.exitCode, 0) << third.errors;
    // A plain restart: a fresh level at the start, score 0, crusher at its starting place.
    EXPECT_EQ(third.StringField("state"), "Start");
    EXPECT_EQ(third.NumberField("score"), 0);
    EXPECT_EQ(third.VectorField("crusher", "position"), Vec3(5, 1.5f, -15));
}

}  // namespace
}  // namespace Halbrook
