// The mobile advertising service as the game reaches it. The game never knows which backend it
// has: a phone's ad service, or the local test ad network on the desktop.
#pragma once

#include <memory>
#include <string>

#include "platform/ads/interstitial_ad.h"
#include "platform/ads/rewarded_video_ad.h"

namespace Halbrook {

class IAdService {
  public:
    virtual ~IAdService() = default;
    // Makes the service ready for requests on behalf of the application.
    virtual void Initialize(const std::string& appId) = 0;
    // The same object every time; it lives as long as the service.
    virtual IRewardedVideoAd& RewardedVideo() = 0;
    virtual std::unique_ptr<IInterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;
};

}  // namespace Halbrook
