#include "presentation/touch_drag_ui.h"

#include <cmath>

#include "platform/runtime/engine.h"
#include "platform/ui/image.h"
#include "player/const_move_data.h"
#include "player/fling_data.h"
#include "shared/required_reference.h"

namespace Halbrook::Player::Presentation {
namespace {

Vec2 ScreenPoint(Vec3 position) {
    return {position.x, position.y};
}

}  // namespace

void TouchDragUI::ToggleImages(bool showing) {
    TouchStart().SetEnabled(showing);
    TouchEnd().SetEnabled(showing);
}

void TouchDragUI::OnFlingStarted(const FlingData& flingData) {
    ToggleImages(true);
    const Vec2 start = ScreenPoint(flingData.unmodifiedTouchStartingPosition);
    TouchStart().SetScreenPosition(start);
    // Until the first hold moves it, the end marker sits on the start, not where it was left.
    TouchEnd().SetScreenPosition(start);
}

void TouchDragUI::OnFlingRunning(const FlingData& flingData) {
    const Vec2 finger = ScreenPoint(flingData.unmodifiedTouchEndPosition);
    const Vec2 start = TouchStart().ScreenPosition();
    const Vec2 drag = finger - start;
    const ConstMoveData& constants = RequiredReference(constMoveData, kTypeName, "constMoveData");
    // The longest fling of a full bar, in pixels: it does not shrink with the current stamina.
    const float reach = flingData.MaxFlingVector.Magnitude() * visualModifier *
                        constants.vectorStaminaCost * screenFactor;
    if (drag.SqrMagnitude() > reach * reach) {
        TouchEnd().SetScreenPosition(start + drag * (reach / std::sqrt(drag.SqrMagnitude())));
    } else {
        // Within reach the marker sits exactly under the finger, not a rounding beside it.
        TouchEnd().SetScreenPosition(finger);
    }
}

void TouchDragUI::OnFlingEnded(const FlingData& /*flingData*/) {
    ToggleImages(false);
}

void TouchDragUI::Start() {
    ToggleImages(false);
    screenFactor = static_cast<float>(GetEngine().GetInput().screenHeight) /
                   static_cast<float>(baseScreenHeight);
}

void TouchDragUI::VisitFields(FieldVisitor& visitor) {
    visitor.Ref("touchStart", touchStart);
    visitor.Ref("touchEnd", touchEnd);
    visitor.Ref("constMoveData", constMoveData);
    visitor.Field("visualModifier", visualModifier, {0, 10000});
}

Image& TouchDragUI::TouchStart() const {
    return RequiredReference(touchStart, kTypeName, "touchStart");
}

Image& TouchDragUI::TouchEnd() const {
    return RequiredReference(touchEnd, kTypeName, "touchEnd");
}

}  // namespace Halbrook::Player::Presentation
