// A bar filled from minValue to maxValue. Its value always reads within the range, however the
// value or the range were set; a range given upside down (min above max) counts the right way up.
#pragma once

#include "platform/ui/widget.h"

namespace Halbrook {

class Slider : public ComponentOf<Slider, Widget> {
  public:
    static constexpr const char* kTypeName = "Slider";

    float minValue = 0.0f;
    float maxValue = 1.0f;

    float Value() const;
    void SetValue(float value);
    // Where the value sits in the range, 0..1 (0 for an empty range).
    float NormalizedValue() const;

    void VisitFields(FieldVisitor& visitor) override;

  private:
    float Clamped(float value) const;

    float value_ = 0.0f;
};

}  // namespace Halbrook
