// The master's gain, kept so that the mix's peaks stay at or under kCeiling: given, ahead of
// each stretch, the most the voices could add up to there, it drops at once to what keeps that
// under the ceiling and comes back to the master level over kRelease.
#pragma once

namespace Halbrook {

class MasterLimiter {
  public:
    // -1.9 dBFS on the samples: the peaks between them (what a speaker's converter plays)
    // stay under -1 dBFS.
    static constexpr float kCeiling = 0.8f;
    static constexpr float kRelease = 0.4f;

    explicit MasterLimiter(float master) : master_(master), gain_(master) {}

    float Master() const { return master_; }
    float Gain() const { return gain_; }
    // `bound`: the mix's largest possible peak at unit gain over the stretch ahead; `seconds`
    // since the last call. Returns the gain to play the stretch at.
    float Next(float bound, float seconds);

  private:
    float master_;
    float gain_;
};

}  // namespace Halbrook
