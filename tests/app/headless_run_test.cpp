// The game played headless from replays, as a player's session would go.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "headless_run_support.h"

namespace Halbrook {
namespace {

using Testing::HeadlessRun;
using Testing::kOneFling;
using Testing::RunHeadless;

TEST(HeadlessRunTest, WithoutInputTheRunWaitsAtStartAndTheCrusherStands) {
    const HeadlessRun run = RunHeadless("", {"--scene", "1", "--seed", "still", "--frames", "600"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.StringField("state"), "Start");
    // An exact comparison: any movement of the crusher in the 600 frames would fail it.
    EXPECT_EQ(run.VectorField("crusher", "position"), Vec3(5, 1.5f, -15));
    EXPECT_EQ(run.NumberField("score"), 0);
    // The list holds every state event, so this also shows that no other state came in between.
    EXPECT_EQ(run.EventNames("state"), std::vector<std::string>{"Start"});
}

TEST(HeadlessRunTest, AFlingStartsTheRunAndTheScoreFollowsTheDistance) {
    // The fling ends at frame 20, which leaves 100 frames for the player to travel.
    const HeadlessRun run =
        RunHeadless(kOneFling, {"--scene", "1", "--seed", "fling", "--frames", "120"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.StringField("state"), "Running");
    const Vec3 player = run.VectorField("player", "position");
    EXPECT_GT(player.z, 2.0f) << run.report;
    // The score is compared with the player's z, with 0.05 allowed between them.
    EXPECT_NEAR(run.NumberField("exactScore"), player.z, 0.05);
    EXPECT_EQ(run.EventNames("state"), (std::vector<std::string>{"Start", "Running"}));
}

TEST(HeadlessRunTest, APlayerWhoStopsFlingingIsCaught) {
    const HeadlessRun run =
        RunHeadless(kOneFling, {"--scene", "1", "--seed", "caught", "--frames", "1500"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.StringField("state"), "Stopped");
    EXPECT_EQ(run.EventNames("state"), (std::vector<std::string>{"Start", "Running", "Stopped"}));
    EXPECT_GT(run.NumberField("highScore"), 0);
    // One swipe and nothing more: nothing held the skater up, it was outrun, and the report
    // says so in the frame of the catch.
    EXPECT_EQ(run.EventNames("death"), std::vector<std::string>{"outrun"});
    EXPECT_EQ(run.EventFrames("death", "outrun"), run.EventFrames("state", "Stopped"));
}

// The ghost is carried through whatever stands on the course, the crusher held behind it, and
// the report lists the batches laid on the way.
TEST(HeadlessRunTest, APreviewFliesTheGhostPastTheGivenZ) {
    // No --frames here: the preview itself ends the run once the distance is flown.
    const HeadlessRun run = RunHeadless(
        "", {"--scene", "1", "--seed", "look", "--preview-course", "150", "--preview-speed", "20"});
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.StringField("state"), "Running");
    const Vec3 ghost = run.VectorField("player", "position");
    EXPECT_GT(ghost.z, 150.0f);
    // At 20 metres a second and 60 frames a second the ghost moves about 0.33 m a frame, so 2 m
    // leaves ample room for the overshoot.
    EXPECT_LT(ghost.z, 152.0f) << "the preview ends once the ghost is past";
    EXPECT_FLOAT_EQ(ghost.x, 5.0f);
    EXPECT_EQ(run.VectorField("crusher", "position"), Vec3(5, 1.5f, -15));
    // 150 m at 20 m a second takes 7.5 s, or 450 frames; two frames either way are allowed.
    EXPECT_NEAR(run.NumberField("frames"), 150.0 / 20.0 * 60.0, 2.0);
    // The opening of a first batch is part of the searched text, so an empty course list would
    // fail.
    EXPECT_NE(run.report.find("\"course\": [{\"z\": "), std::string::npos) << run.report;
    EXPECT_TRUE(run.EventNames("log").empty());
}

TEST(HeadlessRunTest, TheSameSeedAndReplayGiveTheSameReport) {
    const std::vector<std::string> arguments{"--scene", "1", "--seed", "twice", "--frames", "400"};
    const HeadlessRun first = RunHeadless(kOneFling, arguments);
    const HeadlessRun second = RunHeadless(kOneFling, arguments);
    ASSERT_EQ(first.exitCode, 0) << first.errors;
    // Two empty reports would also be equal, so the comparison below needs this check.
    EXPECT_FALSE(first.report.empty());
    EXPECT_EQ(first.report, second.report);

    // A phone's notch and home indicator move the HUD, never the run.
    std::vector<std::string> onAPhone = arguments;
    // Added to a copy, so the safe area is the only difference from the first run.
    onAPhone.insert(onAPhone.end(), {"--safe-area", "0,90,0,60"});
    const HeadlessRun notched = RunHeadless(kOneFling, onAPhone);
    ASSERT_EQ(notched.exitCode, 0) << notched.errors;
    EXPECT_EQ(notched.report, first.report);
}

TEST(HeadlessRunTest, TheSeedARunWithoutOneReportsPlaysItAgain) {
    const std::vector<std::string> arguments{"--scene", "1", "--frames", "400"};
    const HeadlessRun seedless = RunHeadless(kOneFling, arguments);
    ASSERT_EQ(seedless.exitCode, 0) << seedless.errors;
    std::vector<std::string> again = arguments;
    again.insert(again.end(), {"--seed", seedless.StringField("seed")});
    const HeadlessRun seeded = RunHeadless(kOneFling, again);
    ASSERT_EQ(seeded.exitCode, 0) << seeded.errors;
    EXPECT_EQ(seeded.report, seedless.report);
}

TEST(HeadlessRunTest, BadCommandLinesAreRefusedWithExitCodeTwo) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // Each message is searched for as a part of stderr. Where only the option's name is given, the
    // wording around it is left open.
    const std::vector<Case> cases = {
        {{"--frmes", "10"}, "unknown option '--frmes'"},
        {{"--frames", "ten"}, "--frames: 'ten' is not a number"},
        {{"--dt", "0"}, "--dt"},
        {{"--screen", "1080by1920"}, "--screen"},
        {{"--scene", "7"}, "there is no scene 7"},
        {{"--preview-course", "0"}, "--preview-course: the distance is more than 0 metres"},
        {{"--preview-course", "90", "--preview-speed", "fast"},
         "--preview-speed: 'fast' is not a number"},
        {{"--preview-course", "90"}, "scene 0 has no course to preview"},
        {{"--remote-settings", ""}, "--remote-settings needs an address or a file"},
        {{"--safe-area", "0,90,60"}, "--safe-area: '0,90,60' is not L,T,R,B"},
    };
    // Expectations rather than assertions, so one failing case does not hide the ones after it.
    for (const Case& c : cases) {
        const HeadlessRun run = RunHeadless("", c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_NE(run.errors.find(c.message), std::string::npos) << run.errors;
        // Exactly one line break: the refusal is a single line, with nothing else printed around
        // it.
        EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    }
}

TEST(HeadlessRunTest, AMalformedReplayIsRefusedWithItsLine) {
    const HeadlessRun run = RunHeadless("0 tilt 0.5\n3 touch began 10\n", {});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.errors.find(":2:"), std::string::npos) << run.errors;
}

TEST(HeadlessRunTest, ARecordedRunReplaysToTheSameReport) {
    // Kept outside the run's own directory, which RunHeadless deletes before it returns.
    const std::string recording = ::testing::TempDir() + "halbrook-recorded.replay";
    // The tilt set at frame 30 and taken back at 90 puts a second kind of input into the recording
    // besides touches.
    const HeadlessRun original =
        RunHeadless(std::string(kOneFling) + "30 tilt 0.6\n90 tilt 0\n",
                    {"--scene", "1", "--seed", "rec", "--frames", "240", "--record", recording});
    ASSERT_EQ(original.exitCode, 0) << original.errors;
    std::ifstream in(recording);
    // A recording that could not be opened reads as empty text; the replayed run would then have
    // no fling, and the reports would differ.
    const std::string recorded((std::istreambuf_iterator<char>(in)), {});
    // Seed, scene and frame count must match the recorded run, since the recording is passed only
    // as input.
    const HeadlessRun replayed =
        RunHeadless(recorded, {"--scene", "1", "--seed", "rec", "--frames", "240"});
    EXPECT_EQ(replayed.report, original.report);
}

}  // namespace
}  // namespace Halbrook
