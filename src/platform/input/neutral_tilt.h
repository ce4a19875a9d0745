// The device's lean that counts as level. A player rarely holds a phone perfectly upright:
// calibrating takes the sideways lean of the gravity reading at that moment as the new level,
// so curving starts from the way the phone is held. Only the sideways (x) part moves; the
// forward and backward lean of a phone held in the hand means nothing to the game.
#pragma once

#include "platform/core/vec3.h"

namespace Halbrook {

class NeutralTilt {
  public:
    // `reading` (gravity in g, device axes) becomes level from now on.
    void Calibrate(Vec3 reading) { level_ = reading.x; }
    // A level set before (as saved).
    void SetLevel(float sideways) { level_ = sideways; }
    float Level() const { return level_; }

    // `reading` as the game reads it: leaning by its difference from the level.
    Vec3 Apply(Vec3 reading) const;

  private:
    float level_ = 0.0f;
};

}  // namespace Halbrook
