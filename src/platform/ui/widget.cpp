#include "platform/ui/widget.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input_state.h"

namespace Halbrook {

Vec2 Widget::AnchorPoint() const {
    const InputState& input = GetInput();
    const float width = static_cast<float>(input.screenWidth);
    const float height = static_cast<float>(input.screenHeight);
    if (area == WidgetArea::Screen) return {anchor.x * width, anchor.y * height};
    // Insets that leave no room between them squeeze the area to a line, never turn it over.
    const SafeAreaInsets& insets = input.safeArea;
    const float safeWidth = std::max(0.0f, width - insets.left - insets.right);
    const float safeHeight = std::max(0.0f, height - insets.bottom - insets.top);
    // On a screen 1000 wide with insets of 100 left and 50 right, safeWidth is 850 and an anchor.x
    // of 0.5 gives 100 + 425 = 525.
    return {insets.left + anchor.x * safeWidth, insets.bottom + anchor.y * safeHeight};
}

Vec2 Widget::ScreenPosition() const {
    return AnchorPoint() + offset;
}

void Widget::SetScreenPosition(Vec2 position) {
    // Solves ScreenPosition for the offset using the current anchor, area and screen, so changing
    // any of these afterwards moves the widget again.
    offset = position - AnchorPoint();
}

bool Widget::Contains(Vec2 point) const {
    const Vec2 d = point - ScreenPosition();
    return std::fabs(d.x) <= size.x * 0.5f && std::fabs(d.y) <= size.y * 0.5f;
}

bool Widget::OwnsTouchAt(Vec2 point) const {
    if (!IsVisible()) return false;
    return IsModal() || (TakesTouches() && Contains(point));
}

void Widget::VisitFields(FieldVisitor& visitor) {
    visitor.Field("anchor", anchor);
    visitor.Field("offset", offset);
    visitor.Field("size", size);
    visitor.Enum("area", area, kWidgetAreaNames);
    visitor.Enum("touches", touches, kWidgetTouchesNames);
}

}  // namespace Halbrook
