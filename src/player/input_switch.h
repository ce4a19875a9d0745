// Switches touch and tilt reading on or off together.
#pragma once

#include "platform/scene/component.h"

class RawAccInput;
class RawTouchInput;

class InputSwitch : public Halbrook::ComponentOf<InputSwitch> {
  public:
    static constexpr const char* kTypeName = "InputSwitch";

    RawTouchInput* rawTouchInput = nullptr;
    RawAccInput* rawAccInput = nullptr;

    void SetInputSwitch(bool active);

    void VisitFields(Halbrook::FieldVisitor& visitor) override;
};
