#include "platform/ui/widget.h"

#include <cmath>

#include "platform/input/input_state.h"

namespace Halbrook {

Vec2 Widget::AnchorPoint() const {
    const InputState& input = GetInput();
    return {anchor.x * static_cast<float>(input.screenWidth),
            anchor.y * static_cast<float>(input.screenHeight)};
}

Vec2 Widget::ScreenPosition() const {
    return AnchorPoint() + offset;
}

void Widget::SetScreenPosition(Vec2 position) {
    offset = position - AnchorPoint();
}

bool Widget::Contains(Vec2 point) const {
    const Vec2 d = point - ScreenPosition();
    return std::fabs(d.x) <= size.x * 0.5f && std::fabs(d.y) <= size.y * 0.5f;
}

void Widget::VisitFields(FieldVisitor& visitor) {
    visitor.Field("anchor", anchor);
    visitor.Field("offset", offset);
    visitor.Field("size", size);
}

}  // namespace Halbrook
