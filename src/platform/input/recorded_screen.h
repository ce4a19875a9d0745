// The screen a session was played on, as a replay keeps it: its size and safe area in game
// pixels. A replay plays on the screen it was recorded on, whatever the screen it is played
// on, so its touches land where they landed (on the course or on the same button) and fling
// the skater as far.
#pragma once

#include "platform/input/safe_area_insets.h"

namespace Halbrook {

struct RecordedScreen {
    int width = 0;
    int height = 0;
    SafeAreaInsets safeArea;

    bool operator==(const RecordedScreen&) const = default;
};

}  // namespace Halbrook
