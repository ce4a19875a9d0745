// The test ad network's one rewarded video.
#pragma once

#include <memory>
#include <string>

#include "platform/ads/rewarded_video_ad.h"
#include "platform/ads/test_ad_handle.h"

namespace Halbrook {

// Hands its calls on to a TestAdHandle built from the network pointer and ad id. Unlike the
// interstitial, it has no ad unit of its own: the unit comes with LoadAd and goes straight to the
// handle, so it can differ between loads.
class TestRewardedVideoAd final : public IRewardedVideoAd {
  public:
    TestRewardedVideoAd(std::weak_ptr<TestAdNetwork*> network, int adId)
        : ad_(std::move(network), adId) {}

    void LoadAd(const AdRequest& request, const std::string& adUnitId) override {
        ad_.Load(request, adUnitId);
    }
    bool IsLoaded() const override { return ad_.IsLoaded(); }
    void Show() override { ad_.Show(); }
    Handle Subscribe(AdEvent event, Handler handler) override {
        return ad_.Subscribe(event, std::move(handler));
    }
    bool Unsubscribe(Handle handle) override { return ad_.Unsubscribe(handle); }

  private:
    TestAdHandle ad_;
};

}  // namespace Halbrook
