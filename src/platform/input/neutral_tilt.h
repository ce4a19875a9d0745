// The device's lean that counts as level. A player rarely holds a phone perfectly upright:
// calibrating takes the sideways lean of the gravity reading at that moment as the new level,
// so curving starts from the way the phone is held. Only the sideways (x) part moves; the
// forward and backward lean of a phone held in the hand means nothing to the game.
//
// A level is never more than kMaxLevel to either side: a phone held further over than that
// (about 44 degrees) is not held to play, and a level saved by an older page, or written over
// by hand, cannot leave the skater turning for good.
#pragma once

#include <optional>
#include <string>

#include "platform/core/vec3.h"

namespace Halbrook {

class NeutralTilt {
  public:
    static constexpr float kMaxLevel = 0.7f;

    // `reading` (gravity in g, device axes) becomes level from now on.
    void Calibrate(Vec3 reading) { SetLevel(reading.x); }
    // A level set before (as saved), held to kMaxLevel; one that is not a number leaves the
    // level as it was.
    void SetLevel(float sideways);
    float Level() const { return level_; }

    // A saved level's text as a level held to kMaxLevel, or nothing when it is not a number
    // or more than 1 g, which no reading is (the caller keeps the phone upright as level).
    static std::optional<float> ParseLevel(const std::string& text);

    // `reading` as the game reads it: leaning by its difference from the level.
    Vec3 Apply(Vec3 reading) const;

  private:
    float level_ = 0.0f;
};

}  // namespace Halbrook
