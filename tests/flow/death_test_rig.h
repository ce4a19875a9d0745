// The death flow on top of the cut-down gameplay scene: the death screen with its panels, labels
// and buttons laid out as the gameplay scene has them, the real ad manager on the local test ad
// network, a main camera with its listener, and the death controller wired to the real game
// manager and score calculator. Buttons are clicked the way replays click them: by object name.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/ad_manager.h"
#include "flow/death_controller.h"
#include "flow/death_ui.h"
#include "flow/uisfx.h"
#include "platform/ads/test_ad_network.h"
#include "platform/render/camera.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "run_test_fixture.h"

namespace Halbrook::Flow::Testing {

class DeathTest : public RunTest {
  protected:
    void SetUp() override {
        prefs.SetFloat(Score::ScoreCalculator::highScoreKey, storedHighScore);
        RunTest::SetUp();
        engine.AddFrameHook([](Engine& e) { Button::ReportUnmatchedClicks(*e.ActiveScene()); });
        gameManager->StartLevel();
        // The ad manager registers and its first rewarded video loads.
        Frame();
    }

    // Leaving the scene first lets its objects go while the controller still exists, as in
    // the game, where the composition root that owns it goes with the scene.
    void TearDown() override {
        engine.LoadScene(0);
        RunTest::TearDown();
    }

    // The run ends, as when the crusher catches the player, and the death screen comes up; a
    // frame passes before the player can press anything on it.
    void Die() {
        gameManager->EndRun();
        Frame();
    }
    // The player runs straight ahead to `z`, scoring one point per metre.
    void RunTo(float z) { MovePlayerTo({0.0f, kPlayerStart.y, z}); }
    void Click(const std::string& objectName) {
        engine.GetInput().clicks = {objectName};
        Frame();
        engine.GetInput().clicks.clear();
    }
    // Frames until the death screen goes, at most `maxFrames`; the frames it took.
    int FramesUntilScreenGoes(int maxFrames, float frameTime = kFrame) {
        for (int frame = 1; frame <= maxFrames; ++frame) {
            engine.Frame(frameTime);
            if (!death.screen->ActiveSelf()) return frame;
        }
        return -1;
    }
    // A rewarded video plays to its end and grants its reward.
    void WatchRewardedVideo() {
        Click("ReviveButton");
        for (int i = 0; i < 30 && ads.network->IsShowing(); ++i)
            Frame();
    }
    bool ReviveOffered() const { return death.revivePrompt->ActiveSelf(); }
    int DeathsCounted() const { return ads.adManager->CurrentPlaySessionsWithoutAd(); }

    float storedHighScore = 0.0f;
};

}  // namespace Halbrook::Flow::Testing
