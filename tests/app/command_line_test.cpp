// The bot's, the statistics' and the safe area's options: what they set, the gameplay scene
// unless a scene is named, and the values refused with a message.
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/command_line.h"

namespace Halbrook::App {
namespace {

TEST(CommandLineTest, TheBotPlaysTheGameplaySceneUnlessASceneIsNamed) {
    const Options bot = ParseCommandLine({"--headless", "--bot", "--bot-skill", "0.3"});
    EXPECT_TRUE(bot.bot);
    EXPECT_EQ(bot.scene, 1);
    EXPECT_FLOAT_EQ(bot.botSkill, 0.3f);
    EXPECT_EQ(bot.botPlayer, "bot");
    EXPECT_EQ(ParseCommandLine({"--headless", "--bot", "--scene", "0"}).scene, 0);

    const Options stats =
        ParseCommandLine({"--stats", "--seeds", "12", "--jobs", "3", "--bot-player", "idle"});
    EXPECT_TRUE(stats.stats);
    EXPECT_EQ(stats.scene, 1);
    EXPECT_EQ(stats.seeds, 12);
    EXPECT_EQ(stats.jobs, 3);
    EXPECT_EQ(stats.botPlayer, "idle");
    EXPECT_EQ(ParseCommandLine({"--stats"}).seeds, 200);
    EXPECT_EQ(ParseCommandLine({"--stats"}).firstSeed, 0);
    EXPECT_EQ(ParseCommandLine({"--stats", "--first-seed", "1000"}).firstSeed, 1000);
    // Without --bot or --stats the menu stays the first scene.
    EXPECT_EQ(ParseCommandLine({"--headless"}).scene, 0);
}

struct SafeAreaCase {
    std::vector<std::string> arguments;
    SafeAreaInsets insets;
};

void PrintTo(const SafeAreaCase& c, std::ostream* out) {
    for (const std::string& argument : c.arguments)
        *out << argument << ' ';
}

class SafeAreaOptionTest : public ::testing::TestWithParam<SafeAreaCase> {};

TEST_P(SafeAreaOptionTest, ReadsTheInsetsInPixels) {
    EXPECT_EQ(ParseCommandLine(GetParam().arguments).safeArea, GetParam().insets);
}

INSTANTIATE_TEST_SUITE_P(
    SafeArea, SafeAreaOptionTest,
    ::testing::Values(
        SafeAreaCase{{}, {}},
        // A portrait phone's notch and home indicator, the window's and the headless screen's.
        SafeAreaCase{{"--safe-area", "0,90,0,60"}, {0.0f, 90.0f, 0.0f, 60.0f}},
        SafeAreaCase{{"--headless", "--safe-area", "0,90,0,60"}, {0.0f, 90.0f, 0.0f, 60.0f}},
        // Held on its side: the cut-out on the left, rounded corners on both sides. The screen
        // may come after the insets.
        SafeAreaCase{{"--safe-area", "132,0,132,63", "--screen", "1280x720"},
                     {132.0f, 0.0f, 132.0f, 63.0f}},
        SafeAreaCase{{"--screen", "100x100", "--safe-area", "49,0,50,99"},
                     {49.0f, 0.0f, 50.0f, 99.0f}}));

TEST(CommandLineTest, TheWindowChecksTheInsetsAgainstItsOwnSize) {
    // Without --screen the window keeps its own size, which the parser does not know.
    const Options window = ParseCommandLine({"--safe-area", "0,500,0,460"});
    EXPECT_EQ(window.safeArea, (SafeAreaInsets{0.0f, 500.0f, 0.0f, 460.0f}));
    EXPECT_EQ(SafeAreaProblem(window.safeArea, 540, 960),
              "--safe-area: the insets leave no room on the 540x960 screen");
    EXPECT_EQ(SafeAreaProblem(window.safeArea, 1080, 1920), std::nullopt);
    EXPECT_EQ(SafeAreaProblem({270.0f, 0.0f, 269.0f, 0.0f}, 540, 960), std::nullopt);
    EXPECT_NE(SafeAreaProblem({270.0f, 0.0f, 270.0f, 0.0f}, 540, 960), std::nullopt);
}

struct Refused {
    std::vector<std::string> arguments;
    std::string message;
};

class RefusedOptionTest : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedOptionTest, SaysWhatIsWrong) {
    try {
        ParseCommandLine(GetParam().arguments);
        FAIL() << "accepted";
    } catch (const UsageError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    BotOptions, RefusedOptionTest,
    ::testing::Values(
        Refused{{"--bot-skill", "1.5"}, "--bot-skill: the skill is 0 to 1"},
        Refused{{"--bot-skill", "-0.1"}, "--bot-skill: the skill is 0 to 1"},
        Refused{{"--bot-skill", "high"}, "--bot-skill: 'high' is not a number"},
        Refused{{"--bot-player", "walker"}, "--bot-player: 'walker' is not bot, idle or straight"},
        Refused{{"--seeds", "0"}, "--seeds: the count is 1 to 100000"},
        Refused{{"--seeds", "1000000000"}, "--seeds: the count is 1 to 100000"},
        Refused{{"--first-seed", "-1"}, "--first-seed: the seed is 0 to 1000000000"},
        Refused{{"--first-seed", "4000000000"}, "--first-seed: '4000000000' is not a number"},
        Refused{{"--jobs", "0"}, "--jobs: the count is 1 to 256"},
        Refused{{"--jobs", "100000"}, "--jobs: the count is 1 to 256"},
        Refused{{"--frames", "1000000000000"}, "--frames: the count is 0 to 20736000"},
        Refused{{"--frames", "-1"}, "--frames: the count is 0 to 20736000"},
        Refused{{"--seeds"}, "--seeds needs a value"}));

INSTANTIATE_TEST_SUITE_P(
    SafeArea, RefusedOptionTest,
    ::testing::Values(
        Refused{{"--safe-area"}, "--safe-area needs a value"},
        Refused{{"--safe-area", ""}, "--safe-area: '' is not L,T,R,B"},
        Refused{{"--safe-area", "0,90,60"}, "--safe-area: '0,90,60' is not L,T,R,B"},
        Refused{{"--safe-area", "0,90,0,60,0"}, "--safe-area: '0,90,0,60,0' is not L,T,R,B"},
        Refused{{"--safe-area", "0 90 0 60"}, "--safe-area: '0 90 0 60' is not L,T,R,B"},
        Refused{{"--safe-area", "0,,0,60"}, "--safe-area: '' is not a number"},
        Refused{{"--safe-area", "0,9.5,0,60"}, "--safe-area: '9.5' is not a number"},
        Refused{{"--safe-area", "0,top,0,60"}, "--safe-area: 'top' is not a number"},
        Refused{{"--safe-area", "0,-90,0,60"},
                "--safe-area: '0,-90,0,60' has an inset outside 0 to 16384 pixels"},
        Refused{{"--safe-area", "0,90000,0,60"},
                "--safe-area: '0,90000,0,60' has an inset outside 0 to 16384 pixels"},
        // Insets that meet leave the HUD nowhere: on the headless screen and on --screen's.
        Refused{{"--headless", "--safe-area", "0,1000,0,920"},
                "--safe-area: the insets leave no room on the 1080x1920 screen"},
        Refused{{"--safe-area", "700,0,580,0", "--screen", "1280x720"},
                "--safe-area: the insets leave no room on the 1280x720 screen"}));

}  // namespace
}  // namespace Halbrook::App
