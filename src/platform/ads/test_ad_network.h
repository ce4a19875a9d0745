// The local test ad network: the advertising service on the desktop, where there is no mobile ad
// service. It stands on the scene object of the ad manager and behaves like a remote service:
//
// - A load is fetched on a worker thread (AdLoadWorker), which fails a share `failureRate` of
//   them with a generator of its own seeded by `failureSeed`; the outcome reaches the game
//   `loadDelay` seconds after the request, in game time (unscaled, so a paused game still
//   loads): in the first Pump at or after that time, which waits for the worker if it is
//   behind. So a run depends on game time and the order of requests, never on the wall clock,
//   and a headless run with a fixed frame time gives the same events in the same frames.
// - Every event is queued and delivered by Pump on the main thread (Update calls it once per
//   frame), never from the worker and never from inside the call that caused it: an event
//   queued while Pump delivers waits for the next frame.
// - Showing covers the game with `adScreen` (a full-screen image, the `adText` label and the
//   `closeButton`). A rewarded video grants its reward only when it has played
//   `rewardedVideoLength` seconds; it then closes by itself, and the close button closes it
//   sooner without a reward; `timeLeftText` counts the seconds down. An interstitial's button
//   becomes interactable in the first Pump at or after `interstitialClosableAfter` seconds of
//   showing, and the interstitial closes by itself after `interstitialLength`.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/ad_event_handlers.h"
#include "platform/ads/ad_load_worker.h"
#include "platform/ads/ad_service.h"
// Complete here: every file that clones the network destroys its rewarded video (clang checks).
#include "platform/ads/test_rewarded_video_ad.h"
#include "platform/scene/component.h"
#include "platform/scene/not_cloned.h"
#include "platform/ui/button.h"

namespace Halbrook {

class Text;

class TestAdNetwork : public ComponentOf<TestAdNetwork>, public IAdService {
  public:
    static constexpr const char* kTypeName = "TestAdNetwork";

    struct LoadRecord {
        std::string adUnitId;
        AdRequest request;
    };

    // Settings: seconds, and a rate from 0 to 1.
    float loadDelay = 0.0f;
    float failureRate = 0.0f;
    int failureSeed = 0;
    float rewardedVideoLength = 0.0f;
    float interstitialClosableAfter = 0.0f;
    float interstitialLength = 0.0f;
    std::string rewardedVideoText;
    std::string interstitialText;
    // Hidden while no advertisement shows.
    GameObject* adScreen = nullptr;
    Text* adText = nullptr;
    // Optional: the time left of the advertisement that shows ("Reward in 3 s").
    Text* timeLeftText = nullptr;
    Button* closeButton = nullptr;

    TestAdNetwork();
    ~TestAdNetwork() override;

    void Initialize(const std::string& appId) override;
    IRewardedVideoAd& RewardedVideo() override;
    std::unique_ptr<IInterstitialAd> CreateInterstitial(const std::string& adUnitId) override;

    // Completes the loads and the showing that are due, then delivers the queued events.
    void Pump();

    bool IsInitialized() const { return runtime_->worker != nullptr; }
    const std::string& AppId() const { return runtime_->appId; }
    // Every load asked for, in order.
    const std::vector<LoadRecord>& Loads() const { return runtime_->loads; }
    bool IsShowing() const { return runtime_->showing != 0; }
    // The worker's thread, once initialised.
    std::thread::id WorkerThreadId() const;

    void Awake() override;
    void Update() override { Pump(); }
    void OnDestroy() override;
    void VisitFields(FieldVisitor& visitor) override;

  private:
    friend class TestAdHandle;

    enum class AdKind { RewardedVideo, Interstitial };
    enum class AdState { Empty, Loading, Loaded, Showing };
    struct Ad {
        AdKind kind = AdKind::RewardedVideo;
        AdState state = AdState::Empty;
        AdLoadWorker::Ticket ticket = 0;
        AdEventHandlers handlers;
    };
    struct PendingLoad {
        int adId;
        AdLoadWorker::Ticket ticket;
        double due;
    };
    struct QueuedEvent {
        std::uint64_t sequence;
        int adId;
        AdEventArgs args;
    };

    // For the advertisement objects handed out.
    void RemoveAd(int adId);
    void LoadAd(int adId, const AdRequest& request, const std::string& adUnitId);
    bool IsAdLoaded(int adId) const;
    void ShowAd(int adId);
    IAdEventSource::Handle Subscribe(int adId, AdEvent event, IAdEventSource::Handler handler);
    bool Unsubscribe(int adId, IAdEventSource::Handle handle);

    // Makes, at the first use, the cell the advertisements reach the network through and the
    // rewarded video (always the first advertisement).
    void MakeSelfAndRewardedVideo();
    int AddAd(AdKind kind);
    Ad* Find(int adId);
    const Ad* Find(int adId) const;
    double Now() const;
    std::string Where() const;
    void CheckSettings() const;
    void CompleteDueLoads(double now);
    void AdvanceShowing(double now);
    void ShowTimeLeft(AdKind kind, double shown);
    void DeliverUpTo(std::uint64_t sequence);
    void Post(int adId, AdEvent event, std::string message = {});
    void OnCloseClicked();
    void Close(bool playedToEnd);

    struct Runtime {
        // Made and destroyed where what it owns is complete, so a copy of the component made
        // anywhere needs no more than this header.
        Runtime();
        ~Runtime();
        // What the advertisements hold on to: gone first when the network goes.
        std::shared_ptr<TestAdNetwork*> self;
        std::unique_ptr<AdLoadWorker> worker;
        std::string appId;
        std::map<int, Ad> ads;
        int nextAdId = 1;
        std::unique_ptr<TestRewardedVideoAd> rewardedVideo;
        std::vector<PendingLoad> pendingLoads;
        std::deque<QueuedEvent> events;
        std::uint64_t nextSequence = 0;
        std::vector<LoadRecord> loads;
        int showing = 0;
        double shownAt = 0.0;
        Button::ListenerHandle closeListener = 0;
    };
    // A copy takes the settings; its advertisements, loads and worker are its own.
    NotCloned<Runtime> runtime_;
};

}  // namespace Halbrook
