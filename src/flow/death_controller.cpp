#include "flow/death_controller.h"

#include "flow/camera_listener.h"

#include "ads/ad_manager.h"
#include "flow/death_ui.h"
#include "flow/game_manager.h"
#include "platform/audio/audio.h"
#include "platform/render/camera.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "score/score_calculator.h"
#include "shared/required_reference.h"

namespace Halbrook::Flow {
namespace {

constexpr const char* kOwner = "DeathController";

AdManager& RegisteredOr(AdManager& sceneAdManager) {
    return AdManager::instance ? *AdManager::instance : sceneAdManager;
}

}  // namespace

// The parameter hides the member of the same name, so the listener connects through
// this->adManager, the one RegisteredOr picked.
DeathController::DeathController(Score::ScoreCalculator& scoreCalculator, DeathUI& deathUI,
                                 AdManager& adManager)
    : scoreCalculator(scoreCalculator),
      deathUI(deathUI),
      adManager(RegisteredOr(adManager)),
      rewardConnection(this->adManager.ConnectRewardListener(*this)) {
    deathUI.deathController = this;
    deathUI.scoreCalculator = &scoreCalculator;
}

// The death screen hides the revive prompt as it is raised, so the prompt can be enabled only
// after that.
void DeathController::RaiseScreen() {
    PostOnCameraListener(deathUI.GetScene(), playDeathEvent);
    deathUI.RaiseScreen();
    if (scoreCalculator.PercentOfHighScoreReached(highScorePercentageForRevival) &&
        !playerRevivedThisRun && adManager.IsRewardVideoAvailable()) {
        deathUI.EnableRevivalPrompt();
    } else {
        RaiseDeathAd();
    }
}

void DeathController::LowerScreen() {
    deathUI.LowerScreen();
}

void DeathController::DismissForFreshLevel() {
    LowerScreen();
    playerShouldRevive = false;
    playerRevivedThisRun = false;
}

void DeathController::StartAgain() {
    LowerScreen();
    PostOnCameraListener(deathUI.GetScene(), playAliveEvent);
    GameManager& manager = Manager();
    // After a revive playerRevivedThisRun stays true, so a second death in the same run goes to
    // the ad; a new level clears it.
    if (playerShouldRevive) {
        playerRevivedThisRun = true;
        manager.RestartLevel();
    } else {
        playerRevivedThisRun = false;
        manager.StartLevel();
    }
    // Spent by this restart, or the next death would continue for free.
    playerShouldRevive = false;
}

void DeathController::RevivalApproved() {
    // A reward that arrives once the restart is under way (or after it) is for a death that
    // is over: it must not turn this or a later restart into a revive.
    if (!deathUI.AwaitsChoice()) return;
    playerRevivedThisRun = true;
    playerShouldRevive = true;
    deathUI.ChangeRestartText(true);
}

void DeathController::TryToRevive() {
    adManager.TryToShowRewardVideo();
}

void DeathController::Quit() {
    Manager().Quit();
}

void DeathController::RaiseDeathAd() {
    adManager.TryToShowDeathAd();
}

GameManager& DeathController::Manager() const {
    return RequiredReference(gameManager, kOwner, "gameManager");
}

}  // namespace Halbrook::Flow
