// Hears the swipe gesture and the stamina. The record is shared and updated in place: read it
// during the call, keep no copy of it.
#pragma once

struct FlingData;

namespace Halbrook::Player::Events {

class IFlingListener {
  public:
    virtual ~IFlingListener() = default;

    virtual void OnFlingStarted(const FlingData& flingData) = 0;
    virtual void OnFlingRunning(const FlingData& flingData) = 0;
    virtual void OnFlingEnded(const FlingData& flingData) = 0;
    virtual void OnStaminaChanged(const FlingData& flingData) = 0;
    // A release that the stamina could not pay for: no fling, and the bar says why.
    virtual void OnFlingRefused(const FlingData& /*flingData*/) {}
};

}  // namespace Halbrook::Player::Events
