// One full-screen interstitial advertisement for the ad unit it was created with. Destroying
// the object releases it: its pending load, its screen and its handlers go with it. It raises
// neither Started nor Rewarded.
#pragma once

#include "platform/ads/ad_event_source.h"
#include "platform/ads/ad_request.h"

namespace Halbrook {

class IInterstitialAd : public IAdEventSource {
  public:
    // Fetches an advertisement in the background; Loaded or FailedToLoad follows.
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    // Covers the game: Opening, then Closed follow.
    virtual void Show() = 0;
};

}  // namespace Halbrook
