#include "platform/desktop/widget_glyphs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/content/content_path.h"

namespace Halbrook::Desktop {
namespace {

bool Baked(char32_t point) {
    return std::any_of(
        kWidgetGlyphRanges.begin(), kWidgetGlyphRanges.end(),
        [&](const auto& range) { return point >= range.first && point <= range.second; });
}

// The code points of a UTF-8 line; a byte that starts no character stands for itself.
std::u32string Decode(const std::string& line) {
    std::u32string points;
    for (std::size_t i = 0; i < line.size();) {
        const auto lead = static_cast<unsigned char>(line[i]);
        const int length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x3F >> (length - 1));
        for (int k = 1; k < length && i + k < line.size(); ++k)
            point = (point << 6) | (static_cast<unsigned char>(line[i + k]) & 0x3F);
        points.push_back(point);
        i += static_cast<std::size_t>(length);
    }
    return points;
}

// Every text a widget of content/ shows draws with glyphs the font was baked with.
TEST(WidgetGlyphsTest, EveryContentTextHasItsGlyphsBaked) {
    int texts = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ContentPath(""))) {
        if (entry.path().extension() != ".yaml") continue;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number) {
            if (line.find("text:") == std::string::npos) continue;
            ++texts;
            for (const char32_t point : Decode(line)) {
                EXPECT_TRUE(Baked(point))
                    << entry.path().string() << ":" << number << " shows U+" << std::hex
                    << static_cast<unsigned>(point) << ", which widget_glyphs.h does not bake";
            }
        }
    }
    EXPECT_GT(texts, 0) << "no texts found in " << ContentPath("").string();
}

}  // namespace
}  // namespace Halbrook::Desktop
