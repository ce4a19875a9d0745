#include "player/raw_acc_input.h"

#include "platform/input/input_state.h"
#include "platform/runtime/engine.h"
#include "player/input/curve_calculator.h"
#include "shared/required_reference.h"

void RawAccInput::Update() {
    // While detection is off the calculator is not called, so its record keeps the last tilt.
    if (!detectingInput) return;
    // Only the sideways tilt steers; forward and vertical acceleration are dropped.
    currentAccelerationVector = {GetEngine().GetInput().acceleration.x, 0.0f, 0.0f};
    RequiredReference(curveCalculator, kTypeName, "curveCalculator")
        .UpdateRawAccelerationVector(currentAccelerationVector);
}

void RawAccInput::VisitFields(Halbrook::FieldVisitor& visitor) {
    visitor.Ref("curveCalculator", curveCalculator);
}
