// What happens when a run ends: the death sound and screen, whether a revive is offered (a good
// enough score, no revive yet in this run, a rewarded video ready) or the death counts towards
// interstitials instead, and how the level goes on after the countdown: continued after a
// granted reward, else started anew.
//
// The ad manager survives scene loads, and a gameplay scene loaded again brings an ad manager
// of its own that gives way to the surviving one and goes. So the controller talks to the
// registered ad manager when there is one at its construction; only on the first load, before
// any is registered, to its own scene's, which is the one that registers.
#pragma once

#include "ads/i_reward_listener.h"
#include "platform/core/connection.h"

class AdManager;

namespace Halbrook::Score {
class ScoreCalculator;
}

namespace Halbrook::Flow {

class DeathUI;
class GameManager;

class DeathController : public IRewardListener {
  public:
    static constexpr const char* playDeathEvent = "Play_Death";
    static constexpr const char* playAliveEvent = "Play_GameplayMusic";
    static constexpr float highScorePercentageForRevival = 0.8f;

    // Makes itself the death screen's death controller and hears the rewards of the registered
    // ad manager, or of `adManager` while none is registered.
    DeathController(Score::ScoreCalculator& scoreCalculator, DeathUI& deathUI,
                    AdManager& adManager);
    DeathController(const DeathController&) = delete;
    DeathController& operator=(const DeathController&) = delete;

    // Set by the game manager's constructor.
    GameManager* gameManager = nullptr;

    void RaiseScreen();
    void LowerScreen();
    // A fresh level starts without a revive (the tuning overlay's rebuild): the death screen
    // and its offer go, and a reward still on its way is for a run that is over.
    void DismissForFreshLevel();
    // The countdown is over: the run goes on after a granted reward, else a new one starts.
    void StartAgain();
    void RevivalApproved();
    void OnRewardGranted() override { RevivalApproved(); }
    void TryToRevive();
    void Quit();

  private:
    void RaiseDeathAd();
    GameManager& Manager() const;

    Score::ScoreCalculator& scoreCalculator;
    DeathUI& deathUI;
    // The registered ad manager, or the scene's own while none is registered.
    AdManager& adManager;
    // The registered ad manager lives on after this scene: its rewards stop with the controller.
    Connection rewardConnection;
    bool playerShouldRevive = false;
    bool playerRevivedThisRun = false;
};

}  // namespace Halbrook::Flow
