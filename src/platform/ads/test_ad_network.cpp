#include "platform/ads/test_ad_network.h"

#include <algorithm>

#include "platform/ads/test_interstitial_ad.h"
#include "platform/ads/test_rewarded_video_ad.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "platform/ui/text.h"

namespace Halbrook {

TestAdNetwork::TestAdNetwork()
    : self_(std::make_shared<TestAdNetwork*>(this)),
      rewardedVideo_(std::make_unique<TestRewardedVideoAd>(self_, AddAd(AdKind::RewardedVideo))) {}

TestAdNetwork::TestAdNetwork(const TestAdNetwork& other)
    : ComponentOf<TestAdNetwork>(other),
      IAdService(),
      loadDelay(other.loadDelay),
      failureRate(other.failureRate),
      failureSeed(other.failureSeed),
      rewardedVideoLength(other.rewardedVideoLength),
      interstitialClosableAfter(other.interstitialClosableAfter),
      interstitialLength(other.interstitialLength),
      rewardedVideoText(other.rewardedVideoText),
      interstitialText(other.interstitialText),
      adScreen(other.adScreen),
      adText(other.adText),
      closeButton(other.closeButton),
      self_(std::make_shared<TestAdNetwork*>(this)),
      rewardedVideo_(std::make_unique<TestRewardedVideoAd>(self_, AddAd(AdKind::RewardedVideo))) {}

TestAdNetwork::~TestAdNetwork() {
    // Advertisements still held elsewhere must find the network gone, not half destroyed.
    self_.reset();
}

void TestAdNetwork::Initialize(const std::string& appId) {
    if (appId.empty()) Log::Error(Where() + ": initialised with no application identifier");
    appId_ = appId;
    if (!worker_) worker_ = std::make_unique<AdLoadWorker>(failureSeed);
}

IRewardedVideoAd& TestAdNetwork::RewardedVideo() {
    return *rewardedVideo_;
}

std::unique_ptr<IInterstitialAd> TestAdNetwork::CreateInterstitial(const std::string& adUnitId) {
    return std::make_unique<TestInterstitialAd>(self_, AddAd(AdKind::Interstitial), adUnitId);
}

std::thread::id TestAdNetwork::WorkerThreadId() const {
    return worker_ ? worker_->ThreadId() : std::thread::id{};
}

void TestAdNetwork::Awake() {
    CheckSettings();
    if (adScreen) adScreen->SetActive(false);
    if (closeButton) closeListener_ = closeButton->AddListener([this] { OnCloseClicked(); });
}

void TestAdNetwork::OnDestroy() {
    if (closeButton && closeListener_ != 0) closeButton->RemoveListener(closeListener_);
    closeListener_ = 0;
    pendingLoads_.clear();
    worker_.reset();
}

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
    const int id = nextAdId_++;
    Ad ad;
    ad.kind = kind;
    ads_.emplace(id, std::move(ad));
    return id;
}

TestAdNetwork::Ad* TestAdNetwork::Find(int adId) {
    auto found = ads_.find(adId);
    return found == ads_.end() ? nullptr : &found->second;
}

const TestAdNetwork::Ad* TestAdNetwork::Find(int adId) const {
    auto found = ads_.find(adId);
    return found == ads_.end() ? nullptr : &found->second;
}

void TestAdNetwork::RemoveAd(int adId) {
    if (showing_ == adId) {
        showing_ = 0;
        if (adScreen) adScreen->SetActive(false);
    }
    std::erase_if(events_, [adId](const QueuedEvent& queued) { return queued.adId == adId; });
    // A pending load of the ad is still collected when due, and then dropped.
    ads_.erase(adId);
}

void TestAdNetwork::LoadAd(int adId, const AdRequest& request, const std::string& adUnitId) {
    Ad& ad = *Find(adId);
    const char* kind = ad.kind == AdKind::RewardedVideo ? "rewarded video" : "interstitial";
    if (ad.state == AdState::Showing) {
        Log::Error(Where() + ": a " + kind + " cannot load while it is on the screen");
        return;
    }
    loads_.push_back({adUnitId, request});
    if (!worker_) {
        Log::Error(Where() + ": a " + kind + " was requested before the service was initialised");
        ad.state = AdState::Empty;
        Post(adId, AdEvent::FailedToLoad, "the service is not initialised");
        return;
    }
    if (adUnitId.empty()) Log::Error(Where() + ": a " + kind + " was requested with no ad unit");
    ad.state = AdState::Loading;
    ad.ticket = worker_->Submit(adUnitId, failureRate);
    pendingLoads_.push_back({adId, ad.ticket, Now() + loadDelay});
}

bool TestAdNetwork::IsAdLoaded(int adId) const {
    const Ad* ad = Find(adId);
    return ad != nullptr && ad->state == AdState::Loaded;
}

void TestAdNetwork::ShowAd(int adId) {
    Ad& ad = *Find(adId);
    if (ad.state != AdState::Loaded) {
        Log::Warning(Where() + ": an advertisement that is not loaded was asked to show");
        return;
    }
    if (showing_ != 0) {
        Log::Error(Where() + ": an advertisement was asked to show while another one shows");
        return;
    }
    ad.state = AdState::Showing;
    showing_ = adId;
    shownAt_ = Now();
    const bool rewarded = ad.kind == AdKind::RewardedVideo;
    if (adText) adText->text = rewarded ? rewardedVideoText : interstitialText;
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
    if (worker_) CompleteDueLoads(now);
    AdvanceShowing(now);
    DeliverUpTo(nextSequence_);
}

void TestAdNetwork::CompleteDueLoads(double now) {
    // In request order, which is the worker's order too.
    for (auto load = pendingLoads_.begin(); load != pendingLoads_.end();) {
        if (load->due > now) {
            ++load;
            continue;
        }
        const AdLoadWorker::Outcome outcome = worker_->Await(load->ticket);
        Ad* ad = Find(load->adId);
        if (ad && ad->state == AdState::Loading && ad->ticket == load->ticket) {
            ad->state = outcome.loaded ? AdState::Loaded : AdState::Empty;
            Post(load->adId, outcome.loaded ? AdEvent::Loaded : AdEvent::FailedToLoad,
                 outcome.message);
        }
        load = pendingLoads_.erase(load);
    }
}

void TestAdNetwork::AdvanceShowing(double now) {
    const Ad* ad = Find(showing_);
    if (ad == nullptr) return;
    const double shown = now - shownAt_;
    if (ad->kind == AdKind::RewardedVideo) {
        if (shown >= rewardedVideoLength) Close(true);
        return;
    }
    if (closeButton && shown >= interstitialClosableAfter) closeButton->interactable = true;
    if (shown >= interstitialLength) Close(false);
}

void TestAdNetwork::OnCloseClicked() {
    const Ad* ad = Find(showing_);
    if (ad == nullptr) return;
    const double shown = Now() - shownAt_;
    if (ad->kind == AdKind::RewardedVideo) {
        Close(shown >= rewardedVideoLength);
    } else if (shown >= interstitialClosableAfter) {
        Close(false);
    }
}

void TestAdNetwork::Close(bool playedToEnd) {
    const int adId = showing_;
    Find(adId)->state = AdState::Empty;
    showing_ = 0;
    if (adScreen) adScreen->SetActive(false);
    if (playedToEnd) Post(adId, AdEvent::Rewarded);
    Post(adId, AdEvent::Closed);
}

void TestAdNetwork::Post(int adId, AdEvent event, std::string message) {
    events_.push_back({nextSequence_++, adId, AdEventArgs{event, std::move(message)}});
}

void TestAdNetwork::DeliverUpTo(std::uint64_t sequence) {
    while (!events_.empty() && events_.front().sequence < sequence) {
        const QueuedEvent queued = std::move(events_.front());
        events_.pop_front();
        const Ad* ad = Find(queued.adId);
        if (ad == nullptr) continue;
        // A handler may unsubscribe the ones after it or destroy the advertisement.
        for (const auto& [handle, handler] : ad->handlers.For(queued.args.event)) {
            const Ad* still = Find(queued.adId);
            if (still == nullptr || !still->handlers.Has(handle)) continue;
            handler(queued.args);
        }
    }
}

void TestAdNetwork::VisitFields(FieldVisitor& visitor) {
    visitor.Field("loadDelay", loadDelay);
    visitor.Field("failureRate", failureRate);
    visitor.Field("failureSeed", failureSeed);
    visitor.Field("rewardedVideoLength", rewardedVideoLength);
    visitor.Field("interstitialClosableAfter", interstitialClosableAfter);
    visitor.Field("interstitialLength", interstitialLength);
    visitor.Field("rewardedVideoText", rewardedVideoText);
    visitor.Field("interstitialText", interstitialText);
    visitor.Ref("adScreen", adScreen);
    visitor.Ref("adText", adText);
    visitor.Ref("closeButton", closeButton);
}

}  // namespace Halbrook
