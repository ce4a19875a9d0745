#include "platform/ads/test_ad_network.h"

#include <algorithm>
#include <cmath>

#include "platform/ads/test_interstitial_ad.h"
#include "platform/ads/test_rewarded_video_ad.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "platform/ui/text.h"

namespace Halbrook {

TestAdNetwork::TestAdNetwork() = default;

TestAdNetwork::~TestAdNetwork() {
    // Advertisements still held elsewhere must find the network gone, not half destroyed.
    runtime_->self.reset();
}

void TestAdNetwork::Initialize(const std::string& appId) {
    if (appId.empty()) Log::Error(Where() + ": initialised with no application identifier");
    runtime_->appId = appId;
    // A repeated call keeps the running worker and its place in the failure sequence. The seed is
    // read only here, so changing failureSeed later does not affect that worker.
    if (!runtime_->worker) runtime_->worker = std::make_unique<AdLoadWorker>(failureSeed);
}

IRewardedVideoAd& TestAdNetwork::RewardedVideo() {
    MakeSelfAndRewardedVideo();
    return *runtime_->rewardedVideo;
}

std::unique_ptr<IInterstitialAd> TestAdNetwork::CreateInterstitial(const std::string& adUnitId) {
    MakeSelfAndRewardedVideo();
    return std::make_unique<TestInterstitialAd>(runtime_->self, AddAd(AdKind::Interstitial),
                                                adUnitId);
}

void TestAdNetwork::MakeSelfAndRewardedVideo() {
    // The cell doubles as the mark that both objects exist, so further calls change nothing.
    if (runtime_->self) return;
    runtime_->self = std::make_shared<TestAdNetwork*>(this);
    runtime_->rewardedVideo =
        std::make_unique<TestRewardedVideoAd>(runtime_->self, AddAd(AdKind::RewardedVideo));
}

std::thread::id TestAdNetwork::WorkerThreadId() const {
    return runtime_->worker ? runtime_->worker->ThreadId() : std::thread::id{};
}

void TestAdNetwork::Awake() {
    CheckSettings();
    if (adScreen) adScreen->SetActive(false);
    if (closeButton)
        runtime_->closeListener = closeButton->AddListener([this] { OnCloseClicked(); });
}

void TestAdNetwork::OnDestroy() {
    // The listener captures this network, so it has to come off the button before the network
    // goes.
    if (closeButton && runtime_->closeListener != 0)
        closeButton->RemoveListener(runtime_->closeListener);
    runtime_->closeListener = 0;
    runtime_->pendingLoads.clear();
    // With no worker, a later LoadAd takes its uninitialised path and queues FailedToLoad.
    runtime_->worker.reset();
}

// Only reports: a bad value is logged and stays in use.
void TestAdNetwork::CheckSettings() const {
    const auto negative = [this](const char* field, float value) {
        if (value < 0.0f) {
            Log::Error(Where() + ": " + field + " is " + std::to_string(value) +
                       ", a negative number of seconds");
        }
    };
    negative("loadDelay", loadDelay);
    negative("rewardedVideoLength", rewardedVideoLength);
    negative("interstitialClosableAfter", interstitialClosableAfter);
    negative("interstitialLength", interstitialLength);
    if (failureRate < 0.0f || failureRate > 1.0f) {
        Log::Error(Where() + ": failureRate is " + std::to_string(failureRate) +
                   ", not a rate from 0 to 1");
    }
    if (!adScreen) Log::Error(Where() + ": adScreen is not set: advertisements show nothing");
    if (!adText) Log::Error(Where() + ": adText is not set: advertisements show no label");
    if (!closeButton) {
        Log::Error(Where() + ": closeButton is not set: advertisements cannot be closed early");
    }
}

std::string TestAdNetwork::Where() const {
    return std::string(kTypeName) + " on '" + (HasGameObject() ? GetGameObject().Name() : "") + "'";
}

double TestAdNetwork::Now() const {
    return GetTime().unscaledTime;
}

int TestAdNetwork::AddAd(AdKind kind) {
    const int id = runtime_->nextAdId++;
    Ad ad;
    ad.kind = kind;
    runtime_->ads.emplace(id, std::move(ad));
    return id;
}

TestAdNetwork::Ad* TestAdNetwork::Find(int adId) {
    auto found = runtime_->ads.find(adId);
    return found == runtime_->ads.end() ? nullptr : &found->second;
}

const TestAdNetwork::Ad* TestAdNetwork::Find(int adId) const {
    auto found = runtime_->ads.find(adId);
    return found == runtime_->ads.end() ? nullptr : &found->second;
}

// An advertisement removed while showing frees the screen without a Closed event, as its queued
// events and its handlers go too.
void TestAdNetwork::RemoveAd(int adId) {
    if (runtime_->showing == adId) {
        runtime_->showing = 0;
        if (adScreen) adScreen->SetActive(false);
    }
    std::erase_if(runtime_->events,
                  [adId](const QueuedEvent& queued) { return queued.adId == adId; });
    // A pending load of the ad is still collected when due, and then dropped.
    runtime_->ads.erase(adId);
}

void TestAdNetwork::LoadAd(int adId, const AdRequest& request, const std::string& adUnitId) {
    // The id must belong to a live record, which holds for a TestAdHandle until its destructor
    // removes it.
    Ad& ad = *Find(adId);
    const char* kind = ad.kind == AdKind::RewardedVideo ? "rewarded video" : "interstitial";
    // Refused before it is recorded in loads, and no event follows.
    if (ad.state == AdState::Showing) {
        Log::Error(Where() + ": a " + kind + " cannot load while it is on the screen");
        return;
    }
    runtime_->loads.push_back({adUnitId, request});
    if (!runtime_->worker) {
        Log::Error(Where() + ": a " + kind + " was requested before the service was initialised");
        ad.state = AdState::Empty;
        Post(adId, AdEvent::FailedToLoad, "the service is not initialised");
        return;
    }
    if (adUnitId.empty()) Log::Error(Where() + ": a " + kind + " was requested with no ad unit");
    // A new load replaces one still pending or an advertisement already loaded. The record keeps
    // only the latest ticket, by which CompleteDueLoads tells the current outcome from an outdated
    // one.
    ad.state = AdState::Loading;
    ad.ticket = runtime_->worker->Submit(adUnitId, failureRate);
    runtime_->pendingLoads.push_back({adId, ad.ticket, Now() + loadDelay});
}

bool TestAdNetwork::IsAdLoaded(int adId) const {
    const Ad* ad = Find(adId);
    return ad != nullptr && ad->state == AdState::Loaded;
}

void TestAdNetwork::ShowAd(int adId) {
    Ad& ad = *Find(adId);
    // Both refusals leave the state alone and queue no event, so a caller waiting for Closed would
    // not get one.
    if (ad.state != AdState::Loaded) {
        Log::Warning(Where() + ": an advertisement that is not loaded was asked to show");
        return;
    }
    if (runtime_->showing != 0) {
        Log::Error(Where() + ": an advertisement was asked to show while another one shows");
        return;
    }
    ad.state = AdState::Showing;
    runtime_->showing = adId;
    runtime_->shownAt = Now();
    const bool rewarded = ad.kind == AdKind::RewardedVideo;
    if (adText) adText->text = rewarded ? rewardedVideoText : interstitialText;
    ShowTimeLeft(ad.kind, 0.0);
    // A video can be closed from the start, at the cost of its reward; an interstitial's button
    // waits unless its delay is zero or less.
    if (closeButton) closeButton->interactable = rewarded || interstitialClosableAfter <= 0.0f;
    if (adScreen) adScreen->SetActive(true);
    Post(adId, AdEvent::Opening);
    if (rewarded) Post(adId, AdEvent::Started);
}

IAdEventSource::Handle TestAdNetwork::Subscribe(int adId, AdEvent event,
                                                IAdEventSource::Handler handler) {
    return Find(adId)->handlers.Add(event, std::move(handler));
}

bool TestAdNetwork::Unsubscribe(int adId, IAdEventSource::Handle handle) {
    Ad* ad = Find(adId);
    return ad != nullptr && ad->handlers.Remove(handle);
}

void TestAdNetwork::Pump() {
    const double now = Now();
    if (runtime_->worker) CompleteDueLoads(now);
    AdvanceShowing(now);
    // The limit is read after the two steps above, so their events go out in this Pump, while
    // those posted by handlers wait. With events 5 and 6 queued the limit is 7, and a handler that
    // shows an advertisement posts event 7, which stays for the next call.
    DeliverUpTo(runtime_->nextSequence);
}

void TestAdNetwork::CompleteDueLoads(double now) {
    // In request order, which is the worker's order too.
    for (auto load = runtime_->pendingLoads.begin(); load != runtime_->pendingLoads.end();) {
        // Passes over a load that is not due instead of stopping, because loadDelay may change
        // between requests and make a later one due first.
        if (load->due > now) {
            ++load;
            continue;
        }
        // Awaited even when the advertisement is gone, which takes the outcome out of the worker's
        // map.
        const AdLoadWorker::Outcome outcome = runtime_->worker->Await(load->ticket);
        Ad* ad = Find(load->adId);
        // If an advertisement asked with ticket 4 and again with ticket 5, the outcome of 4 fails
        // this test and raises nothing; only 5 decides the state.
        if (ad && ad->state == AdState::Loading && ad->ticket == load->ticket) {
            ad->state = outcome.loaded ? AdState::Loaded : AdState::Empty;
            Post(load->adId, outcome.loaded ? AdEvent::Loaded : AdEvent::FailedToLoad,
                 outcome.message);
        }
        load = runtime_->pendingLoads.erase(load);
    }
}

void TestAdNetwork::AdvanceShowing(double now) {
    // Ids start at 1, so a showing of 0 finds no record.
    const Ad* ad = Find(runtime_->showing);
    if (ad == nullptr) return;
    const double shown = now - runtime_->shownAt;
    ShowTimeLeft(ad->kind, shown);
    if (ad->kind == AdKind::RewardedVideo) {
        if (shown >= rewardedVideoLength) Close(true);
        return;
    }
    if (closeButton && shown >= interstitialClosableAfter) closeButton->interactable = true;
    if (shown >= interstitialLength) Close(false);
}

void TestAdNetwork::ShowTimeLeft(AdKind kind, double shown) {
    if (timeLeftText == nullptr) return;
    const bool rewarded = kind == AdKind::RewardedVideo;
    const double left = (rewarded ? rewardedVideoLength : interstitialLength) - shown;
    // Rounded up, so 0 appears only once the time has run out: a length of 5 with 2.3 shown leaves
    // 2.7 and reads "Reward in 3 s". The clamp keeps a late frame from showing a negative number.
    const int seconds = static_cast<int>(std::ceil(std::max(left, 0.0)));
    timeLeftText->text = (rewarded ? "Reward in " : "Closes in ") + std::to_string(seconds) + " s";
}

void TestAdNetwork::OnCloseClicked() {
    const Ad* ad = Find(runtime_->showing);
    if (ad == nullptr) return;
    // Measured afresh, since the click may come before this frame's Pump. With a length of 5, a
    // click at 3 closes the video without its reward, and one at 5 or later still grants it. A
    // click on an interstitial that is not yet closable is ignored.
    const double shown = Now() - runtime_->shownAt;
    if (ad->kind == AdKind::RewardedVideo) {
        Close(shown >= rewardedVideoLength);
    } else if (shown >= interstitialClosableAfter) {
        Close(false);
    }
}

// Needs an advertisement on the screen. The record is Empty and the screen free before the events
// go out, so a Closed handler can load again straight away; Rewarded is queued ahead of Closed.
void TestAdNetwork::Close(bool playedToEnd) {
    const int adId = runtime_->showing;
    Find(adId)->state = AdState::Empty;
    runtime_->showing = 0;
    if (adScreen) adScreen->SetActive(false);
    if (playedToEnd) Post(adId, AdEvent::Rewarded);
    Post(adId, AdEvent::Closed);
}

void TestAdNetwork::Post(int adId, AdEvent event, std::string message) {
    // Sequence numbers rise with each post, so the queue stays sorted and DeliverUpTo can stop at
    // the first event past its limit.
    runtime_->events.push_back(
        {runtime_->nextSequence++, adId, AdEventArgs{event, std::move(message)}});
}

void TestAdNetwork::DeliverUpTo(std::uint64_t sequence) {
    while (!runtime_->events.empty() && runtime_->events.front().sequence < sequence) {
        // Taken off the queue before any handler runs, because a handler that destroys an
        // advertisement makes RemoveAd erase from this same queue.
        const QueuedEvent queued = std::move(runtime_->events.front());
        runtime_->events.pop_front();
        const Ad* ad = Find(queued.adId);
        if (ad == nullptr) continue;
        // A handler may unsubscribe the ones after it or destroy the advertisement.
        for (const auto& [handle, handler] : ad->handlers.For(queued.args.event)) {
            // Looked up again for each handler, as the previous one may have erased the record
            // that `ad` points to.
            const Ad* still = Find(queued.adId);
            if (still == nullptr || !still->handlers.Has(handle)) continue;
            handler(queued.args);
        }
    }
}

void TestAdNetwork::VisitFields(FieldVisitor& visitor) {
    visitor.Field("loadDelay", loadDelay, {0, 60});
    visitor.Field("failureRate", failureRate, {0, 1});
    visitor.Field("failureSeed", failureSeed, {-2147483648.0, 2147483647.0});
    visitor.Field("rewardedVideoLength", rewardedVideoLength, {0, 600});
    visitor.Field("interstitialClosableAfter", interstitialClosableAfter, {0, 600});
    visitor.Field("interstitialLength", interstitialLength, {0, 600});
    visitor.Field("rewardedVideoText", rewardedVideoText);
    visitor.Field("interstitialText", interstitialText);
    visitor.Ref("adScreen", adScreen);
    visitor.Ref("adText", adText);
    visitor.Ref("timeLeftText", timeLeftText);
    visitor.Ref("closeButton", closeButton);
}

TestAdNetwork::Runtime::Runtime() = default;
TestAdNetwork::Runtime::~Runtime() = default;

}  // namespace Halbrook
