// Keeps one rewarded video and one interstitial loaded through the advertising service, shows
// the rewarded video when the player asks for a revive and reports its reward to the reward
// listeners (the death controller), and shows an interstitial after some of the deaths that
// offer no revive, paced by a count of deaths against a number drawn afresh each time.
//
// The ad manager outlives the gameplay scene. The first one to start registers as `instance`
// and keeps its object across scene loads; an ad manager brought by a later load of the scene
// finds it registered, removes its own object and does nothing else, so that one manager, one
// count and one set of handlers serve the whole session (the death controller of each scene
// talks to the registered one, and hears its rewards through a connection that goes with the
// controller). Its handlers go when it goes, and the service (on the desktop the test ad
// network on the same object) must outlive it.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ads/ad_event.h"
#include "platform/ads/ad_request.h"
#include "platform/core/connection.h"
#include "platform/core/observers.h"
#include "platform/scene/component.h"
#include "platform/scene/not_cloned.h"

namespace Halbrook {
class IAdService;
class IInterstitialAd;
class IRewardedVideoAd;
}  // namespace Halbrook

class IRewardListener;

class AdManager : public Halbrook::ComponentOf<AdManager> {
  public:
    static constexpr const char* kTypeName = "AdManager";
    static constexpr const char* pauseForAdEvent = "Pause_For_Ad";
    static constexpr const char* resumeAfterAdEvent = "Resume_After_Ad";
    // Hears "rewarded-shown", "rewarded-reward", "interstitial-closed" and the like.
    using EventObserver = std::function<void(const std::string& name)>;

    // Scene settings.
    bool testMode = true;
    std::string appID;
    std::string interstitialAdUnitID;
    std::string rewardAdUnitID;
    std::string testInterstitialAdUnitID;
    std::string testRewardAdUnitID;
    std::string testDeviceID;
    // The pacing draw's bounds: the lower one included, the upper one excluded.
    int minplaySessionWithoutAd = 3;
    int maxPlaySessionsWithoutAd = 5;
    Halbrook::IAdService* adService = nullptr;

    static AdManager* instance;

    AdManager();
    // Out of line, where the advertisement types are complete (clang destroys members in a copy
    // that throws where the copy is defined).
    AdManager(const AdManager& other);
    ~AdManager() override;

    bool IsRewardVideoAvailable() const;
    bool TryToShowRewardVideo();
    // Once for every death that offers no revive.
    void TryToShowDeathAd();
    void OpenRewardVideo();
    void InitInterstitial();
    void ShowInterstitial();
    void CreateInterstitial();
    void RegisterInterstitialEvents();
    void RegisterRewardEvents();
    std::string GetInterstitialAdUnitID() const;
    std::string GetRewardAdUnitID() const;

    // `listener` hears every granted reward for as long as the connection lasts.
    [[nodiscard]] Halbrook::Connection ConnectRewardListener(IRewardListener& listener);
    const Halbrook::Observers<IRewardListener>& RewardListeners() const {
        return runtime_->rewardListeners;
    }
    int CurrentPlaySessionsWithoutAd() const { return runtime_->currentPlaySessionsWithoutAd; }
    // One observer for the session (the run report); an empty one stops it.
    static void SetEventObserver(EventObserver observer);

    void Start() override;
    void OnDestroy() override;
    void VisitFields(Halbrook::FieldVisitor& visitor) override;

  private:
    Halbrook::IAdService& Service() const;
    Halbrook::AdRequest Request() const;
    void DropInterstitial();
    void OnRewardedVideoEvent(Halbrook::AdEvent event);
    void OnInterstitialEvent(Halbrook::AdEvent event);
    static void Report(const char* kind, Halbrook::AdEvent event);
    // The game's sound holds while a video plays over it, and goes on once it is closed.
    void HoldSoundFor(Halbrook::AdEvent event);

    struct Runtime {
        // Made and destroyed where what it owns is complete, so a copy of the component made
        // anywhere needs no more than this header.
        Runtime();
        ~Runtime();
        int currentPlaySessionsWithoutAd = 0;
        std::unique_ptr<Halbrook::IInterstitialAd> interstitial;
        Halbrook::IRewardedVideoAd* rewardBasedVideo = nullptr;
        std::vector<int> rewardHandlers;
        std::vector<int> interstitialHandlers;
        Halbrook::Observers<IRewardListener> rewardListeners;
    };
    // A copy takes the settings; advertisements, handlers and the count are the live one's.
    Halbrook::NotCloned<Runtime> runtime_;
};
