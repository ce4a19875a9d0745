#include "player/input_switch.h"

#include "player/raw_acc_input.h"
#include "player/raw_touch_input.h"
#include "shared/required_reference.h"

void InputSwitch::SetInputSwitch(bool active) {
    // Both references are resolved before either reader is changed, so a missing one cannot leave
    // touch and tilt in different states.
    RawTouchInput& touch = RequiredReference(rawTouchInput, kTypeName, "rawTouchInput");
    RawAccInput& tilt = RequiredReference(rawAccInput, kTypeName, "rawAccInput");
    touch.SetInputDetection(active);
    tilt.SetInputDetection(active);
}

void InputSwitch::VisitFields(Halbrook::FieldVisitor& visitor) {
    visitor.Ref("rawTouchInput", rawTouchInput);
    visitor.Ref("rawAccInput", rawAccInput);
}
