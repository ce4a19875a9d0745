// The run's music builds with the run: in the gameplay scene as the game builds it, the music's
// intensity waits at 0, rises over its rise time once the run starts, drops over its fall time
// at the death and rises again when the run goes on; the score reaches the sound in steps.
#include "flow/music_director.h"

#include <gtest/gtest.h>

#include "flow/game_manager.h"
#include "scenes/gameplay_scene_rig.h"
#include "score/score_calculator.h"

namespace Halbrook::Flow {
namespace {

class MusicDirectorTest : public Testing::GameplaySceneRig {
  protected:
    float Intensity() const { return audio.LastParameterValue("Music_Intensity").value_or(-1.0f); }
};

TEST_F(MusicDirectorTest, TheMusicRisesWithTheRunDropsAtTheDeathAndComesBack) {
    Load("s1");
    MusicDirector& director = *engine.ActiveScene()->FindComponent<MusicDirector>();
    GameManager& manager = *injector->wiring->gameManager;
    const auto framesOf = [](float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); };
    Wait(30);
    EXPECT_EQ(Intensity(), 0.0f) << "the run waits for its first move";
    manager.StartRunning();
    Wait(framesOf(director.riseSeconds / 2.0f));
    EXPECT_NEAR(Intensity(), 0.5f, 0.05f);
    Wait(framesOf(director.riseSeconds));
    EXPECT_EQ(Intensity(), 1.0f);
    manager.EndRun();
    Wait(framesOf(director.fallSeconds / 2.0f));
    EXPECT_NEAR(Intensity(), 0.5f, 0.05f);
    Wait(framesOf(director.fallSeconds));
    EXPECT_EQ(Intensity(), 0.0f);
    manager.RestartLevel();
    manager.StartRunning();
    Wait(framesOf(director.riseSeconds) + 2);
    EXPECT_EQ(Intensity(), 1.0f) << "back after the countdown";
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

TEST_F(MusicDirectorTest, TheScoreReachesTheSoundInSteps) {
    Load("s1");
    MusicDirector& director = *engine.ActiveScene()->FindComponent<MusicDirector>();
    const std::size_t before = audio.Calls().size();
    for (const float score : {3.0f, 7.5f, 12.0f, 19.0f, 237.5f})
        director.OnScoreChanged(score);
    std::vector<float> sent;
    const std::vector<AudioCall> calls = audio.Calls();
    for (std::size_t i = before; i < calls.size(); ++i) {
        if (calls[i].kind == AudioCallKind::SetParameter && calls[i].name == "Music_Score")
            sent.push_back(calls[i].value);
    }
    EXPECT_EQ(sent, (std::vector<float>{10.0f, 230.0f})) << "0 was sent at the level's start";
}

}  // namespace
}  // namespace Halbrook::Flow
