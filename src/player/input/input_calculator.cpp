#include "player/input/input_calculator.h"

#include <string>

#include "platform/core/log.h"
#include "shared/required_reference.h"

namespace Halbrook::Player::Input {

// Only the addresses are kept, so the three objects must outlive this calculator's use of them.
void InputCalculator::Bind(ConstMoveData& cMoveData, DynamicMoveData& dMoveData,
                           PhysicsController& physicsController) {
    constMoveData = &cMoveData;
    dynamicMoveData = &dMoveData;
    this->physicsController = &physicsController;
}

void InputCalculator::OnTouchStarted(Vec3 /*position*/) {
    ReportNotImplemented("OnTouchStarted");
}

void InputCalculator::OnTouchDragged(Vec3 /*position*/) {
    ReportNotImplemented("OnTouchDragged");
}

void InputCalculator::OnTouchEnded(Vec3 /*position*/) {
    ReportNotImplemented("OnTouchEnded");
}

void InputCalculator::OnAccelerometerChanged(Vec3 /*accelerometer*/) {
    ReportNotImplemented("OnAccelerometerChanged");
}

// TypeName() is used instead of a fixed string so that the error names the derived calculator.
ConstMoveData& InputCalculator::Constants() const {
    return RequiredReference(constMoveData, TypeName(), "constMoveData");
}

DynamicMoveData& InputCalculator::MoveData() const {
    return RequiredReference(dynamicMoveData, TypeName(), "dynamicMoveData");
}

PhysicsController& InputCalculator::Body() const {
    return RequiredReference(physicsController, TypeName(), "physicsController");
}

void InputCalculator::ReportNotImplemented(const char* operation) const {
    Log::Error(std::string(TypeName()) + "." + operation + ": not implemented");
}

}  // namespace Halbrook::Player::Input
