#include "ads/ad_manager.h"

#include <stdexcept>
#include <utility>

#include "ads/i_reward_listener.h"
#include "platform/ads/ad_service.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"

using Halbrook::AdEvent;

namespace {

constexpr AdEvent kRewardedVideoEvents[] = {
    AdEvent::Loaded,
    AdEvent::FailedToLoad,
    AdEvent::Opening,
    AdEvent::Started,
    AdEvent::Rewarded,
    AdEvent::Closed,
    AdEvent::LeavingApplication,
};
// Started and Rewarded are left out, so OnInterstitialEvent is never subscribed to them.
constexpr AdEvent kInterstitialEvents[] = {
    AdEvent::Loaded, AdEvent::FailedToLoad,       AdEvent::Opening,
    AdEvent::Closed, AdEvent::LeavingApplication,
};

// These words end up in the observer's text, so changing one changes what an observer has to
// match.
const char* ReportName(AdEvent event) {
    switch (event) {
        case AdEvent::Loaded:
            return "loaded";
        case AdEvent::FailedToLoad:
            return "failed-to-load";
        case AdEvent::Opening:
            return "shown";
        case AdEvent::Started:
            return "started";
        case AdEvent::Rewarded:
            return "reward";
        case AdEvent::Closed:
            return "closed";
        case AdEvent::LeavingApplication:
            return "left-application";
    }
    return "unknown";
}

// Handlers registered on an advertisement go before it does, whatever the service would keep.
void DropHandlers(Halbrook::IAdEventSource* source, std::vector<int>& handles) {
    if (source) {
        for (int handle : handles)
            source->Unsubscribe(handle);
    }
    // Cleared even without a source, so a second call can't unsubscribe the same handles again.
    handles.clear();
}

// A function-local static is built at first use, so an observer can be set before any manager
// exists. All managers share it.
AdManager::EventObserver& Observer() {
    static AdManager::EventObserver observer;
    return observer;
}

}  // namespace

AdManager* AdManager::instance = nullptr;

AdManager::AdManager() = default;
AdManager::AdManager(const AdManager& other) = default;

AdManager::~AdManager() = default;

void AdManager::SetEventObserver(EventObserver observer) {
    Observer() = std::move(observer);
}

// With kind "rewarded" and AdEvent::Opening the observer gets "rewarded-shown". Without an
// observer no text is built.
void AdManager::Report(const char* kind, AdEvent event) {
    if (Observer()) Observer()(std::string(kind) + "-" + ReportName(event));
}

Halbrook::IAdService& AdManager::Service() const {
    if (adService == nullptr) {
        throw std::logic_error(GetGameObject().Name() + ": AdManager.adService is not set");
    }
    return *adService;
}

// testMode has no say here: the request names testDeviceID in either mode, and only the unit IDs
// switch.
Halbrook::AdRequest AdManager::Request() const {
    return Halbrook::AdRequest::ForTestDevice(testDeviceID);
}

void AdManager::Start() {
    if (instance != nullptr && instance != this) {
        // The registered manager carries on with its count and its advertisements; this one's
        // start-up would only add requests and handlers that go with its object.
        GetScene().Destroy(GetGameObject());
        return;
    }
    instance = this;
    GetEngine().DontDestroyOnLoad(GetGameObject());
    Halbrook::IAdService& service = Service();
    service.Initialize(appID);
    runtime_->rewardBasedVideo = &service.RewardedVideo();
    OpenRewardVideo();
    RegisterRewardEvents();
    CreateInterstitial();
    RegisterInterstitialEvents();
}

void AdManager::OnDestroy() {
    // The service owns the rewarded video and this class only points at it, so handlers left there
    // could call a destroyed manager.
    DropHandlers(runtime_->rewardBasedVideo, runtime_->rewardHandlers);
    DropInterstitial();
    // A duplicate destroyed by Start also comes through here and must leave the registered manager
    // in place.
    if (instance == this) instance = nullptr;
}

Halbrook::Connection AdManager::ConnectRewardListener(IRewardListener& listener) {
    return runtime_->rewardListeners.Connect(listener);
}

bool AdManager::IsRewardVideoAvailable() const {
    return runtime_->rewardBasedVideo != nullptr && runtime_->rewardBasedVideo->IsLoaded();
}

bool AdManager::TryToShowRewardVideo() {
    if (!IsRewardVideoAvailable()) return false;
    runtime_->rewardBasedVideo->Show();
    return true;
}

// The threshold is drawn anew at each call and compared strictly. If every draw gives 2, calls
// with the count at 0, 1 and 2 only raise it, and the fourth, at 3, reaches ShowInterstitial and
// sets the count back to 0.
void AdManager::TryToShowDeathAd() {
    const int sessionsWithoutAd =
        GetRandom().Range(minplaySessionWithoutAd, maxPlaySessionsWithoutAd);
    if (sessionsWithoutAd < runtime_->currentPlaySessionsWithoutAd) {
        ShowInterstitial();
        runtime_->currentPlaySessionsWithoutAd = 0;
    } else {
        ++runtime_->currentPlaySessionsWithoutAd;
    }
}

void AdManager::OpenRewardVideo() {
    if (runtime_->rewardBasedVideo)
        runtime_->rewardBasedVideo->LoadAd(Request(), GetRewardAdUnitID());
}

void AdManager::InitInterstitial() {
    CreateInterstitial();
    RegisterInterstitialEvents();
}

void AdManager::ShowInterstitial() {
    if (runtime_->interstitial && runtime_->interstitial->IsLoaded())
        runtime_->interstitial->Show();
}

void AdManager::CreateInterstitial() {
    // The old interstitial loses its handlers before it is destroyed, so
    // RegisterInterstitialEvents has to follow each creation.
    DropInterstitial();
    runtime_->interstitial = Service().CreateInterstitial(GetInterstitialAdUnitID());
    runtime_->interstitial->LoadAd(Request());
}

void AdManager::RegisterInterstitialEvents() {
    if (!runtime_->interstitial) return;
    // Without this, registering twice on the same interstitial would handle each event twice.
    DropHandlers(runtime_->interstitial.get(), runtime_->interstitialHandlers);
    for (AdEvent event : kInterstitialEvents) {
        runtime_->interstitialHandlers.push_back(runtime_->interstitial->Subscribe(
            event, [this](const Halbrook::AdEventArgs& args) { OnInterstitialEvent(args.event); }));
    }
}

void AdManager::RegisterRewardEvents() {
    if (!runtime_->rewardBasedVideo) return;
    DropHandlers(runtime_->rewardBasedVideo, runtime_->rewardHandlers);
    for (AdEvent event : kRewardedVideoEvents) {
        runtime_->rewardHandlers.push_back(runtime_->rewardBasedVideo->Subscribe(
            event,
            [this](const Halbrook::AdEventArgs& args) { OnRewardedVideoEvent(args.event); }));
    }
}

void AdManager::DropInterstitial() {
    DropHandlers(runtime_->interstitial.get(), runtime_->interstitialHandlers);
    runtime_->interstitial.reset();
}

// Serves both kinds of advertisement: Opening posts the pause event and Closed the resume event,
// with this object as the source; other events post nothing.
void AdManager::HoldSoundFor(AdEvent event) {
    if (event == AdEvent::Opening) GetEngine().Audio().PostEvent(pauseForAdEvent, &GetGameObject());
    if (event == AdEvent::Closed)
        GetEngine().Audio().PostEvent(resumeAfterAdEvent, &GetGameObject());
}

// The reward is given on Rewarded, not on Closed, so closing a video that sent no Rewarded event
// grants nothing.
void AdManager::OnRewardedVideoEvent(AdEvent event) {
    Report("rewarded", event);
    HoldSoundFor(event);
    if (event == AdEvent::Rewarded) {
        if (runtime_->rewardListeners.Count() > 0) {
            runtime_->rewardListeners.Notify(&IRewardListener::OnRewardGranted);
        } else {
            Halbrook::Log::Error(GetGameObject().Name() +
                                 ": a rewarded video granted its reward with no death "
                                 "controller to receive it");
        }
    } else if (event == AdEvent::Closed) {
        // The video object stays the same, so its handlers remain registered and only a new load
        // is needed.
        OpenRewardVideo();
    }
}

// The event comes by value and nothing touches the interstitial after InitInterstitial, which
// destroys it along with the handler that led here.
void AdManager::OnInterstitialEvent(AdEvent event) {
    Report("interstitial", event);
    HoldSoundFor(event);
    // Destroys the interstitial whose event this is; the service allows it.
    if (event == AdEvent::Closed) InitInterstitial();
}

// Read at each creation, so a change of testMode takes effect with the next interstitial, not the
// one already loaded.
std::string AdManager::GetInterstitialAdUnitID() const {
    return testMode ? testInterstitialAdUnitID : interstitialAdUnitID;
}

std::string AdManager::GetRewardAdUnitID() const {
    return testMode ? testRewardAdUnitID : rewardAdUnitID;
}

void AdManager::VisitFields(Halbrook::FieldVisitor& visitor) {
    visitor.Field("testMode", testMode);
    visitor.Field("appID", appID);
    visitor.Field("interstitialAdUnitID", interstitialAdUnitID);
    visitor.Field("rewardAdUnitID", rewardAdUnitID);
    visitor.Field("testInterstitialAdUnitID", testInterstitialAdUnitID);
    visitor.Field("testRewardAdUnitID", testRewardAdUnitID);
    visitor.Field("testDeviceID", testDeviceID);
    visitor.Field("minplaySessionWithoutAd", minplaySessionWithoutAd, {0, 1000});
    visitor.Field("maxPlaySessionsWithoutAd", maxPlaySessionsWithoutAd, {0, 1000});
    visitor.Ref("adService", adService);
}

AdManager::Runtime::Runtime() = default;
AdManager::Runtime::~Runtime() = default;
