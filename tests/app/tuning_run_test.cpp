// The tuning overlay played headless by the real binary: a value typed into the overlay and
// confirmed lands in the preference store under its key, and the next run plays with it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "headless_run_support.h"
#include "platform/prefs/sqlite_prefs.h"

namespace Halbrook {
namespace {

using Testing::HeadlessRun;
using Testing::kOneFling;
using Testing::RunHeadless;

constexpr const char* kTuneFling =
    "5 click OptionsButton\n"
    "8 text flingForceInp 3\n"
    "11 click ConfirmButton\n";

std::string FreshPath(const std::string& name) {
    const std::string path = ::testing::TempDir() + name;
    std::filesystem::remove(path);
    return path;
}

TEST(TuningRunTest, AConfirmedValueIsStoredUnderItsKeyAndTheNextRunUsesIt) {
    const std::string tuned = FreshPath("halbrook-tuned-prefs.db");
    const std::string recording = FreshPath("halbrook-tuning.replay");
    const HeadlessRun tuning =
        RunHeadless(kTuneFling, {"--scene", "1", "--seed", "tune", "--frames", "20", "--prefs",
                                 tuned, "--record", recording});
    ASSERT_EQ(tuning.exitCode, 0) << tuning.errors;
    EXPECT_EQ(SqlitePrefs(tuned).GetFloat("flingForceInp", -1.0f), 3.0f);
    // The recording types what the replay typed.
    std::ifstream in(recording);
    const std::string recorded((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(recorded.find("8 text flingForceInp 3\n"), std::string::npos) << recorded;

    // The same fling carries further with the stronger fling force than on a fresh install.
    const std::vector<std::string> fling{"--scene", "1", "--seed", "fling", "--frames", "60"};
    std::vector<std::string> withTuning = fling;
    withTuning.insert(withTuning.end(), {"--prefs", tuned});
    std::vector<std::string> fresh = fling;
    fresh.insert(fresh.end(), {"--prefs", FreshPath("halbrook-fresh-prefs.db")});
    const HeadlessRun strong = RunHeadless(kOneFling, withTuning);
    const HeadlessRun plain = RunHeadless(kOneFling, fresh);
    ASSERT_EQ(strong.exitCode, 0) << strong.errors;
    ASSERT_EQ(plain.exitCode, 0) << plain.errors;
    EXPECT_GT(strong.VectorField("player", "position").z,
              plain.VectorField("player", "position").z * 2.0f)
        << strong.report << "\n"
        << plain.report;
}

TEST(TuningRunTest, ACourseLaidWithAStoredWeightOfZeroHasNoneOfThatPiece) {
    const auto piecesOver3000m = [](const std::string& prefs) {
        const HeadlessRun run = RunHeadless("", {"--scene", "1", "--seed", "weights",
                                                 "--preview-course", "3000", "--prefs", prefs});
        EXPECT_EQ(run.exitCode, 0) << run.errors;
        return run.report;
    };
    const std::string fresh = piecesOver3000m(FreshPath("halbrook-weights-fresh.db"));
    ASSERT_NE(fresh.find("\"name\": \"smallWall\""), std::string::npos) << fresh;
    ASSERT_NE(fresh.find("\"name\": \"cannon\""), std::string::npos);
    ASSERT_NE(fresh.find("\"name\": \"edgeWall\""), std::string::npos);

    const std::string tuned = FreshPath("halbrook-weights-zero.db");
    {
        SqlitePrefs prefs(tuned);
        prefs.SetFloat("smallWallWeightInp", 0.0f);
        prefs.SetFloat("cannonWeightInp", 0.0f);
        // A piece added to the catalogue after the tunables table: its field acts as well.
        prefs.SetFloat("edgeWallWeightInp", 0.0f);
        prefs.Flush();
    }
    const std::string without = piecesOver3000m(tuned);
    EXPECT_EQ(without.find("\"name\": \"smallWall\""), std::string::npos);
    EXPECT_EQ(without.find("\"name\": \"cannon\""), std::string::npos);
    EXPECT_EQ(without.find("\"name\": \"edgeWall\""), std::string::npos);
    EXPECT_NE(without.find("\"name\": \"largeWall\""), std::string::npos) << without;
}

}  // namespace
}  // namespace Halbrook
