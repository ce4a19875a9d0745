// A text label.
#pragma once

#include <array>
#include <string>

#include "platform/core/color.h"
#include "platform/ui/widget.h"

namespace Halbrook {

enum class TextAlignment { Left, Center, Right };
// Kept in the order of TextAlignment's enumerators, so that index 1 is the name of Center; an
// alignment added or moved there needs the same change here, and the array's size has to follow.
inline constexpr std::array<const char*, 3> kTextAlignmentNames = {"Left", "Center", "Right"};

class Text : public ComponentOf<Text, Widget> {
  public:
    static constexpr const char* kTypeName = "Text";

    std::string text;
    int fontSize = 32;  // pixels
    Color color{0.0f, 0.0f, 0.0f, 1.0f};
    TextAlignment alignment = TextAlignment::Center;
    // A rounded plate drawn just behind the words (as wide as they are), so a line stays
    // readable over a bright scene; none while its alpha is 0 or the text is empty.
    Color plate{0.0f, 0.0f, 0.0f, 0.0f};

    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace Halbrook
