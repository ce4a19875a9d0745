#include "platform/ui/text.h"

namespace Halbrook {

void Text::VisitFields(FieldVisitor& visitor) {
    Widget::VisitFields(visitor);
    visitor.Field("text", text);
    visitor.Field("fontSize", fontSize, {1, 1000});
    visitor.Field("color", color);
    visitor.Enum("alignment", alignment, kTextAlignmentNames);
    visitor.Field("plate", plate);
}

}  // namespace Halbrook
