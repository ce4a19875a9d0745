// Hears that a rewarded video granted its reward: the player has earned a revive.
#pragma once

class IRewardListener {
  public:
    virtual ~IRewardListener() = default;

    virtual void OnRewardGranted() = 0;
};
