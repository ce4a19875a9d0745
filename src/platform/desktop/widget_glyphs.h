// The characters the widget layer's font is baked with: the printable ASCII of every label and
// number, and the few signs the tuning overlay's labels use. Baking no more keeps the font
// atlas small and quick to build; a text of content/ with a character outside these draws it
// as a question mark, which a test over the content catches.
#pragma once

#include <array>
#include <utility>

namespace Halbrook::Desktop {

// Inclusive ranges of code points.
inline constexpr std::array<std::pair<char32_t, char32_t>, 3> kWidgetGlyphRanges{{
    {0x0020, 0x007E},  // printable ASCII
    {0x00B0, 0x00B0},  // ° degree sign
    {0x00D7, 0x00D7},  // × multiplication sign
}};

}  // namespace Halbrook::Desktop
