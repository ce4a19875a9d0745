#include "platform/ui/slider.h"

#include <algorithm>

namespace Halbrook {

float Slider::Clamped(float value) const {
    return std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
}

float Slider::Value() const {
    return Clamped(value_);
}

void Slider::SetValue(float value) {
    value_ = Clamped(value);
}

float Slider::NormalizedValue() const {
    const float low = std::min(minValue, maxValue);
    const float span = std::max(minValue, maxValue) - low;
    // With minValue 10, maxValue 0 and a value of 2.5, low is 0 and span 10, giving 0.25; the test
    // avoids dividing by zero when both ends are equal.
    return span > 0.0f ? (Value() - low) / span : 0.0f;
}

void Slider::VisitFields(FieldVisitor& visitor) {
    Widget::VisitFields(visitor);
    visitor.Field("minValue", minValue, {-1e6, 1e6});
    visitor.Field("maxValue", maxValue, {-1e6, 1e6});
    visitor.Field("value", value_, {-1e6, 1e6});
}

}  // namespace Halbrook
