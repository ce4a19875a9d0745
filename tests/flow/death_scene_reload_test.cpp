// The gameplay scene entered a second time: its death controller must reach the ad manager that
// survived the first visit, and nothing of the first visit may be called any more.
#include <gtest/gtest.h>

#include "ads/ad_manager.h"
#include "flow/death_controller.h"
#include "flow/death_ui.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "scenes/gameplay_scene_rig.h"

namespace Halbrook::Flow {
namespace {

class DeathSceneReloadTest : public Testing::GameplaySceneRig {
  protected:
    static constexpr float kStep = 0.1f;

    void SetUp() override {
        GameplaySceneRig::SetUp();
        engine.AddFrameHook([](Engine& e) { Button::ReportUnmatchedClicks(*e.ActiveScene()); });
    }
    void TearDown() override { EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front(); }

    DeathUI& Screen() const { return *injector->deathUI; }
};

TEST_F(DeathSceneReloadTest, ASecondVisitTalksToTheSurvivingAdManager) {
    Load();
    Wait(1, kStep);
    AdManager* survivor = AdManager::instance;
    ASSERT_NE(survivor, nullptr);
    EXPECT_EQ(survivor->RewardListeners().Count(), 1u);
    EXPECT_TRUE(survivor->RewardListeners().Contains(*injector->wiring->deathController));
    // Counted by the first visit's death, which offers no revive: the video is not shown yet.
    survivor->TryToShowDeathAd();

    Enter(Scenes::kMainMenuScene);
    Wait(1, kStep);
    ASSERT_EQ(AdManager::instance, survivor);
    EXPECT_EQ(survivor->RewardListeners().Count(), 0u);

    Enter(Scenes::kGameplayScene);
    ASSERT_NE(injector, nullptr);
    // The survivor's rewarded video has finished loading by now.
    Wait(5, kStep);
    // The new scene's own ad manager has given way.
    ASSERT_EQ(AdManager::instance, survivor);
    EXPECT_EQ(engine.ActiveScene()->FindComponents<AdManager>().size(), 1u);
    EXPECT_EQ(survivor->RewardListeners().Count(), 1u);
    EXPECT_TRUE(survivor->RewardListeners().Contains(*injector->wiring->deathController));
    EXPECT_EQ(survivor->CurrentPlaySessionsWithoutAd(), 1);

    injector->wiring->deathController->RaiseScreen();
    ASSERT_TRUE(Screen().revivalPrompt->ActiveSelf());
    Play("0 click ReviveButton\n", 1, kStep);
    Text& restartLabel = *Screen().restartButtonText;
    for (int i = 0; i < 100 && restartLabel.text != "Revive!"; ++i)
        Wait(1, kStep);
    EXPECT_EQ(restartLabel.text, "Revive!");
}

}  // namespace
}  // namespace Halbrook::Flow
