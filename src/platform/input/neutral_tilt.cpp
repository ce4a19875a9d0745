#include "platform/input/neutral_tilt.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace Halbrook {

void NeutralTilt::SetLevel(float sideways) {
    if (!std::isfinite(sideways)) return;
    level_ = std::clamp(sideways, -kMaxLevel, kMaxLevel);
}

std::optional<float> NeutralTilt::ParseLevel(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const float level = std::strtof(text.c_str(), &end);
    // Gravity's sideways part is never more than 1 g: a larger number was never a reading.
    if (*end != '\0' || !std::isfinite(level) || std::abs(level) > 1.0f) return std::nullopt;
    return std::clamp(level, -kMaxLevel, kMaxLevel);
}

Vec3 NeutralTilt::Apply(Vec3 reading) const {
    // Gravity's sideways part never exceeds 1 g at rest, however the level was set.
    return {std::clamp(reading.x - level_, -1.0f, 1.0f), reading.y, reading.z};
}

}  // namespace Halbrook
