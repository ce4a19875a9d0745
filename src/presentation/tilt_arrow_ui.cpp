#include "presentation/tilt_arrow_ui.h"

#include <cmath>

#include "platform/ui/image.h"
#include "player/curve_data.h"
#include "shared/required_reference.h"

void TiltArrowUI::SetInvisible() {
    Halbrook::Color color = LeftArrow().materialColor;
    color.a = 0.0f;
    LeftArrow().color = color;
    RightArrow().color = color;
}

void TiltArrowUI::ChangeColor(Halbrook::Image& arrow, float curve) {
    arrow.color.a = curve;
}

void TiltArrowUI::OnCurveChanged(const CurveData& curveData) {
    const float x = curveData.ModifiedAccelerationVector.x;
    // Showing one arrow leaves the other as it was: a tilt that jumps across the middle shows
    // both, until a tilt near the middle hides them.
    if (x > -kVisibleTilt && x < kVisibleTilt) {
        SetInvisible();
    } else if (x > 0.0f) {
        ChangeColor(RightArrow(), std::fabs(x));
    } else {
        ChangeColor(LeftArrow(), std::fabs(x));
    }
}

void TiltArrowUI::OnEnable() {
    // Made in code, a component is enabled before its arrows are set; Start hides them then.
    if (leftArrow != nullptr && rightArrow != nullptr) SetInvisible();
}

void TiltArrowUI::VisitFields(Halbrook::FieldVisitor& visitor) {
    visitor.Ref("leftArrow", leftArrow);
    visitor.Ref("rightArrow", rightArrow);
}

Halbrook::Image& TiltArrowUI::LeftArrow() const {
    return RequiredReference(leftArrow, kTypeName, "leftArrow");
}

Halbrook::Image& TiltArrowUI::RightArrow() const {
    return RequiredReference(rightArrow, kTypeName, "rightArrow");
}
