// The game's screen for a device's screen of any size: 1920 game pixels high and as wide as
// the device's shape makes it (a 9:16 screen is 1080 x 1920, whatever its pixels), with the
// device's safe-area insets in game pixels. The widgets, authored for a 1080 x 1920 phone, keep
// their size and place on every screen, and the window, the page and a headless run of the same
// shape play the same game.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/runtime/front_end.h"

namespace Halbrook {

inline constexpr int kGameScreenHeight = 1920;

// `width` x `height` device pixels (both above 0), `insets` in the same pixels.
inline ScreenSize GameScreenOfShape(float width, float height, SafeAreaInsets insets = {}) {
    const int gameWidth = std::max(
        1, static_cast<int>(std::lround(static_cast<float>(kGameScreenHeight) * width / height)));
    return {gameWidth, kGameScreenHeight,
            insets.Scaled(static_cast<float>(kGameScreenHeight) / height)};
}

}  // namespace Halbrook
