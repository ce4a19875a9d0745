// The phone's sideways tilt played on a keyboard: holding left or right ramps the lateral
// acceleration smoothly up to a full tilt of 1 that way; letting go ramps it back to 0. Both
// keys at once cancel out.
#pragma once

namespace Halbrook::Desktop {

class KeyboardTilt {
  public:
    // Seconds from level to a full tilt (and back).
    static constexpr float kRampSeconds = 0.35f;

    void SetKeys(bool left, bool right);
    // Moves the ramp on by `seconds` of real time and returns the tilt, -1 to 1.
    float Advance(float seconds);
    float Value() const;
    // Whether a key is held or the tilt has not yet eased back to level.
    bool Active() const { return target_ != 0.0f || ramp_ != 0.0f; }

  private:
    float target_ = 0.0f;
    float ramp_ = 0.0f;  // linear progress, -1 to 1; the tilt eases in and out of it
};

}  // namespace Halbrook::Desktop
