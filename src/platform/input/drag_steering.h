// Steering without a motion sensor: while the finger is down, how far it has moved sideways
// from where it went down is the tilt, a quarter of the screen's width a full tilt of 1 g. The
// finger's gesture stays the same swipe for the game (lifting it flings as a swipe does), so a
// player curves by dragging sideways during the swipe and before letting go.
#pragma once

#include <optional>
#include <vector>

#include "platform/input/input_state.h"

namespace Halbrook {

class DragSteering {
  public:
    // The share of the screen's width that a full tilt takes.
    static constexpr float kFullTiltWidth = 0.25f;

    // This frame's touches (the first one steers) on a screen `screenWidth` game pixels wide;
    // returns the sideways tilt, -1 to 1 (0 with no finger down).
    float Steer(const std::vector<Touch>& touches, int screenWidth);

  private:
    std::optional<float> startX_;
    float tilt_ = 0.0f;
};

}  // namespace Halbrook
