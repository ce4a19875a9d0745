// The gameplay scene's flow as a player meets it, on the scene content builds: the score on the
// HUD, the tuning overlay confirmed from the death screen, and the seed a run notes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/game_manager.h"
#include "flow/injector.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/text.h"
#include "procgen/proc_gen_injector.h"
#include "scenes/gameplay_scene_rig.h"
#include "score/score_calculator.h"

namespace Halbrook {
namespace {

constexpr const char* kFling =
    "0 touch began 540 500\n"
    "2 touch moved 540 700\n"
    "4 touch moved 540 900\n"
    "6 touch moved 540 1100\n"
    "8 touch ended 540 1140\n";

class RunFlowSceneTest : public Testing::GameplaySceneRig {
  protected:
    Flow::GameState State() const { return injector->wiring->gameManager->gameState; }
    const GameObject& Object(const std::string& path) const {
        const GameObject* object = engine.ActiveScene()->Find(path);
        if (object == nullptr) throw std::runtime_error("no object " + path);
        return *object;
    }
    bool Shown(const std::string& path) const { return Object(path).ActiveInHierarchy(); }
    // The pieces on the course: template and place.
    std::vector<std::string> Course() const {
        std::vector<std::string> pieces;
        for (const auto& piece : injector->wiring->procGenInjector->ActivePieces()) {
            const Vec3 at = piece.position;
            pieces.push_back(piece.templateName + " " + std::to_string(at.x) + " " +
                             std::to_string(at.z));
        }
        return pieces;
    }
    // Plays frames until the run ends, at most `frames` of them.
    void PlayUntilCaught(int frames) {
        for (int frame = 0; frame < frames && State() != Flow::GameState::Stopped; ++frame)
            Wait(1);
    }
};

TEST_F(RunFlowSceneTest, TheScoreLabelShowsTheScoreOfTheRun) {
    Load(std::string("hud"));
    Play(kFling, 200);
    const int score = injector->wiring->scoreCalculator->GetScore();
    ASSERT_GT(score, 5) << "the fling carries the skater some metres";
    EXPECT_EQ(Object("UI/Score").GetComponent<Text>()->text, std::to_string(score));
}

TEST_F(RunFlowSceneTest, ConfirmingTheOverlayFromTheDeathScreenLeavesOnlyTheFreshLevel) {
    Load(std::string("caught"));
    Play(kFling, 20);
    PlayUntilCaught(3000);
    ASSERT_EQ(State(), Flow::GameState::Stopped);
    ASSERT_TRUE(Shown("UI/Death/DeathScreen"));
    Play("0 click OptionsButton\n5 click ConfirmButton\n", 10);
    EXPECT_FALSE(Shown("UI/Death/DeathScreen"));
    EXPECT_FALSE(Shown("UI/Options/Overlay"));
    EXPECT_EQ(State(), Flow::GameState::Start);
    // Paused, the only screen up is the pause's, with one way to the main menu.
    Play("0 back\n", 5);
    EXPECT_TRUE(Shown("UI/Pause/PausePanel"));
    EXPECT_FALSE(Shown("UI/Death/DeathScreen/Options/QuitButton"));
    // And the level runs when the player goes on: a later death raises the screen again.
    Play("0 click ResumeButton\n", 80);
    Play(kFling, 20);
    EXPECT_EQ(State(), Flow::GameState::Running);
    PlayUntilCaught(3000);
    EXPECT_TRUE(Shown("UI/Death/DeathScreen"));
}

TEST_F(RunFlowSceneTest, TheSeedNotedByARunWithoutOnePlaysTheSameRunAgain) {
    engine.GetRandom().InitState(-1234);
    Load();
    EXPECT_EQ(injector->randomSeed, "-1234");
    Play(kFling, 400);
    const std::vector<std::string> course = Course();
    ASSERT_FALSE(course.empty());

    engine.GetRandom().InitState(987);  // another generator's state: the seed text decides
    Load(std::string("-1234"));
    Play(kFling, 400);
    EXPECT_EQ(Course(), course);
}

}  // namespace
}  // namespace Halbrook
