/*
 * Passes the image's own fields to a visitor after those of Widget.
 */
#include "platform/ui/image.h"

namespace Halbrook {

void Image::VisitFields(FieldVisitor& visitor) {
    Widget::VisitFields(visitor);
    visitor.Field("sprite", sprite);
    visitor.Field("color", color);
    visitor.Field("materialColor", materialColor);
}

}  // namespace Halbrook
