// An interstitial of the test ad network, for the ad unit it was created with.
#pragma once

#include <memory>
#include <string>

#include "platform/ads/interstitial_ad.h"
#include "platform/ads/test_ad_handle.h"

namespace Halbrook {

class TestInterstitialAd final : public IInterstitialAd {
  public:
    TestInterstitialAd(std::weak_ptr<TestAdNetwork*> network, int adId, std::string adUnitId)
        : ad_(std::move(network), adId), adUnitId_(std::move(adUnitId)) {}

    void LoadAd(const AdRequest& request) override { ad_.Load(request, adUnitId_); }
    bool IsLoaded() const override { return ad_.IsLoaded(); }
    void Show() override { ad_.Show(); }
    Handle Subscribe(AdEvent event, Handler handler) override {
        return ad_.Subscribe(event, std::move(handler));
    }
    bool Unsubscribe(Handle handle) override { return ad_.Unsubscribe(handle); }

  private:
    TestAdHandle ad_;
    std::string adUnitId_;
};

}  // namespace Halbrook
