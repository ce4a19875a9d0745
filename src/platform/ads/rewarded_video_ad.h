// The service's one rewarded video: loaded for an ad unit, shown full screen, and granting its
// reward (the Rewarded event) only when the player watched it to its end. Raises every event.
#pragma once

#include <string>

#include "platform/ads/ad_event_source.h"
#include "platform/ads/ad_request.h"

namespace Halbrook {

class IRewardedVideoAd : public IAdEventSource {
  public:
    // Fetches a video in the background; Loaded or FailedToLoad follows.
    virtual void LoadAd(const AdRequest& request, const std::string& adUnitId) = 0;
    // True only while a video can be shown now.
    virtual bool IsLoaded() const = 0;
    // Covers the game: Opening and Started, possibly Rewarded, then Closed follow.
    virtual void Show() = 0;
};

}  // namespace Halbrook
