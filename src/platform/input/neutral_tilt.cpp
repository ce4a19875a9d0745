#include "platform/input/neutral_tilt.h"

#include <algorithm>

namespace Halbrook {

Vec3 NeutralTilt::Apply(Vec3 reading) const {
    // Gravity's sideways part never exceeds 1 g at rest, however the level was set.
    return {std::clamp(reading.x - level_, -1.0f, 1.0f), reading.y, reading.z};
}

}  // namespace Halbrook
