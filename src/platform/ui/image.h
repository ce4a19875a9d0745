// A flat picture on the screen. Its own colour (alpha included) tints the picture; the
// material's colour is the look the picture was authored with, which fades start from.
#pragma once

#include <string>

#include "platform/core/color.h"
#include "platform/ui/widget.h"

namespace Halbrook {

class Image : public ComponentOf<Image, Widget> {
  public:
    static constexpr const char* kTypeName = "Image";

    std::string sprite;  // the picture's name among the game's images; empty: a plain rectangle
    Color color;
    Color materialColor;

    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace Halbrook
