// Two games playing at once on one preference file: the one that ends last, with the lower
// score, leaves the other's higher high score in place.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "headless_run_support.h"
#include "platform/prefs/sqlite_prefs.h"
#include "platform/prefs/temp_directory.h"
#include "score/score_calculator.h"

namespace Halbrook {
namespace {

using Clock = std::chrono::steady_clock;
using Testing::HeadlessRun;
using Testing::RunHeadless;

TEST(SharedStoreTest, TwoGamesOnOneFileKeepTheHigherHighScore) {
    const Testing::TempDirectory directory;
    const std::string store = (directory.Path() / "prefs.db").string();
    // The late game opens the file first, pauses a moment into its run, then lets the crusher
    // catch its idle skater well after the other game has ended.
    HeadlessRun late;
    Clock::time_point lateEnded;
    std::thread lateGame([&] {
        late = RunHeadless(
            std::string(Testing::kOneFling) + "40 back\n2500000 click ResumeButton\n",
            {"--scene", "1", "--seed", "late", "--frames", "2502000", "--prefs", store});
        lateEnded = Clock::now();
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const HeadlessRun early = RunHeadless("", {"--bot", "--seed", "0", "--prefs", store});
    const Clock::time_point earlyEnded = Clock::now();
    lateGame.join();

    ASSERT_EQ(early.exitCode, 0) << early.errors;
    ASSERT_EQ(late.exitCode, 0) << late.errors;
    ASSERT_LT(earlyEnded, lateEnded) << "the paused game ended first: nothing was shown";
    const double earlyScore = early.NumberField("score");
    const double lateScore = late.NumberField("score");
    ASSERT_EQ(late.StringField("state"), "Stopped");
    ASSERT_GT(earlyScore, lateScore);
    // Each game saw only its own best while it ran.
    EXPECT_EQ(late.NumberField("highScore"), lateScore);

    const SqlitePrefs prefs(store);
    EXPECT_EQ(Score::ScoreCalculator::GetHighScore(prefs), static_cast<int>(earlyScore));
}

}  // namespace
}  // namespace Halbrook
