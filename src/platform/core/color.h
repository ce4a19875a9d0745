// A colour with alpha, each channel 0 to 1.
#pragma once

namespace Halbrook {

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    constexpr bool operator==(const Color&) const = default;
};

}  // namespace Halbrook
