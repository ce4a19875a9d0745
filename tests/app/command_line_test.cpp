// The bot's and the statistics' options: what they set, the gameplay scene unless a scene is
// named, and the values refused with a message.
#include <gtest/gtest.h>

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
    // Without --bot or --stats the menu stays the first scene.
    EXPECT_EQ(ParseCommandLine({"--headless"}).scene, 0);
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
    ::testing::Values(Refused{{"--bot-skill", "1.5"}, "--bot-skill: the skill is 0 to 1"},
                      Refused{{"--bot-skill", "-0.1"}, "--bot-skill: the skill is 0 to 1"},
                      Refused{{"--bot-skill", "high"}, "--bot-skill: 'high' is not a number"},
                      Refused{{"--bot-player", "walker"},
                              "--bot-player: 'walker' is not bot, idle or straight"},
                      Refused{{"--seeds", "0"}, "--seeds: the count is 1 or more"},
                      Refused{{"--jobs", "0"}, "--jobs: the count is 1 or more"},
                      Refused{{"--seeds"}, "--seeds needs a value"}));

}  // namespace
}  // namespace Halbrook::App
