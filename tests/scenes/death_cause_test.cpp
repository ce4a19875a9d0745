// Every death explained: each replay in content/replays/deaths/ ends in a catch of one cause
// (its header names the seed and the frame of the catch), and the death screen shows that
// cause's line beside its score, from the same cause the reports and the statistics name; the
// HUD's score behind it stays at the screen's score.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "flow/death_ui.h"
#include "flow/game_manager.h"
#include "flow/injector.h"
#include "platform/content/content_path.h"
#include "platform/ui/text.h"
#include "scenes/gameplay_scene_rig.h"

namespace Halbrook {
namespace {

struct DeathCase {
    const char* cause;
    const char* line;
};

std::ostream& operator<<(std::ostream& out, const DeathCase& c) {
    return out << c.cause;
}

class DeathCauseTest : public Testing::GameplaySceneRig,
                       public ::testing::WithParamInterface<DeathCase> {
  protected:
    static std::string ReplayText(const char* cause) {
        std::ifstream file(ContentPath("replays/deaths") / (std::string(cause) + ".replay"));
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
    // The value of a "# <key> <value>" line of the replay's header (scripts/
    // record_death_replays.sh writes them), or empty.
    static std::string Header(const std::string& replay, const std::string& key) {
        const std::string marker = "\n# " + key + " ";
        const std::size_t at = replay.find(marker);
        if (at == std::string::npos) return "";
        const std::size_t from = at + marker.size();
        return replay.substr(from, replay.find('\n', from) - from);
    }
};

TEST_P(DeathCauseTest, TheDeathScreenNamesWhatStoppedThePlayer) {
    const DeathCase& c = GetParam();
    const std::string replay = ReplayText(c.cause);
    ASSERT_FALSE(replay.empty()) << c.cause;
    const std::string seed = Header(replay, "seed");
    const std::string frameText = Header(replay, "caught at frame");
    ASSERT_FALSE(seed.empty() || frameText.empty()) << "the replay's header names no seed or catch";
    const int expectedCatch = std::stoi(frameText);
    Load(seed);
    const Flow::GameManager& game = *injector->wiring->gameManager;
    int frame = 0;
    int caughtAt = -1;
    Play(replay, expectedCatch + 60, kFrame, [&] {
        // Frames count from 0, as the report's do.
        if (caughtAt < 0 && game.gameState == Flow::GameState::Stopped) caughtAt = frame;
        ++frame;
    });
    ASSERT_GE(caughtAt, 0) << "never caught";
    // The replay was recorded with this catch: the same seed and input give the same run.
    EXPECT_EQ(caughtAt, expectedCatch);
    EXPECT_EQ(injector->deathUI->Cause(), c.cause);
    const GameObject* label = engine.ActiveScene()->Find("UI/Death/DeathScreen/Cause");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->ActiveInHierarchy());
    EXPECT_EQ(label->GetComponent<Text>()->text, c.line);
    // A second after the catch, the HUD's score behind the screen still reads the screen's.
    const GameObject* screenScore = engine.ActiveScene()->Find("UI/Death/DeathScreen/ScoreNumber");
    const GameObject* hudScore = engine.ActiveScene()->Find("UI/Score");
    ASSERT_NE(screenScore, nullptr);
    ASSERT_NE(hudScore, nullptr);
    EXPECT_EQ(hudScore->GetComponent<Text>()->text, screenScore->GetComponent<Text>()->text);
}

INSTANTIATE_TEST_SUITE_P(Deaths, DeathCauseTest,
                         ::testing::Values(DeathCase{"blocked", "Blocked by a wall"},
                                           DeathCase{"sand", "Slowed by sand"},
                                           DeathCase{"explosion", "Knocked back by a blast"},
                                           DeathCase{"train", "Waited at a train"},
                                           DeathCase{"arm", "Hit by a robot arm"},
                                           DeathCase{"stamina",
                                                     "Out of stamina: let the bar refill"},
                                           DeathCase{"outrun", "Too slow: keep flinging forward"}),
                         [](const auto& info) { return std::string(info.param.cause); });

}  // namespace
}  // namespace Halbrook
