// Looking at a picture the way a test can: its distinct colours, and how many pixels of a
// region have a colour of interest.
#pragma once

#include <cstdint>
#include <functional>
#include <set>

#include "platform/desktop/png_file.h"

namespace Halbrook::Desktop::Testing {

struct Rgb {
    int r;
    int g;
    int b;
};

inline Rgb PixelAt(const RgbaImage& image, int x, int y) {
    const std::uint8_t* p =
        image.pixels.data() + (static_cast<std::size_t>(y) * image.width + x) * 4;
    return {p[0], p[1], p[2]};
}

// Colours counted apart when they differ by 8 or more in a channel (anti-aliased edges and
// shading steps of one colour count few times).
inline std::size_t DistinctColours(const RgbaImage& image) {
    std::set<int> colours;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const Rgb c = PixelAt(image, x, y);
            colours.insert(((c.r >> 3) << 10) | ((c.g >> 3) << 5) | (c.b >> 3));
        }
    }
    return colours.size();
}

// Pixels matching `wanted` within the region given as fractions of the picture (top-left 0).
inline int CountPixels(const RgbaImage& image, float left, float top, float right, float bottom,
                       const std::function<bool(Rgb)>& wanted) {
    int count = 0;
    for (int y = static_cast<int>(top * image.height); y < static_cast<int>(bottom * image.height);
         ++y) {
        for (int x = static_cast<int>(left * image.width);
             x < static_cast<int>(right * image.width); ++x) {
            if (wanted(PixelAt(image, x, y))) ++count;
        }
    }
    return count;
}

// A colour of the same hue as `base` at any brightness the lighting gives it (shadowed to lit).
inline std::function<bool(Rgb)> ShadeOf(Rgb base, float tolerance = 0.08f) {
    return [base, tolerance](Rgb c) {
        if (c.r + c.g + c.b < 60) return false;
        const float total = static_cast<float>(c.r + c.g + c.b);
        const float baseTotal = static_cast<float>(base.r + base.g + base.b);
        auto near = [&](int a, int b) {
            return std::abs(static_cast<float>(a) / total - static_cast<float>(b) / baseTotal) <
                   tolerance;
        };
        return near(c.r, base.r) && near(c.g, base.g) && near(c.b, base.b);
    };
}

}  // namespace Halbrook::Desktop::Testing
