#include "player/input/curve_calculator.h"

#include <algorithm>

#include "player/const_move_data.h"
#include "player/events/i_curve_listener.h"
#include "player/physics_controller.h"

namespace Halbrook::Player::Input {

void CurveCalculator::UpdateRawAccelerationVector(Vec3 newAccelerationVector) {
    const ConstMoveData& constants = Constants();
    // Inside the dead zone the listeners keep showing the last tilt outside it.
    if (!(newAccelerationVector.Magnitude() > constants.accelerationDeadzone)) return;
    curveData.RawAccelerationVector = newAccelerationVector;
    curveData.ModifiedAccelerationVector = ModifyAcceleration(newAccelerationVector);
    Body().ApplyCurveForce(curveData.ModifiedAccelerationVector * constants.curveForce);
    CurveRunning(curveData);
}

Vec3 CurveCalculator::ModifyAcceleration(Vec3 rawAccelerationvector) const {
    return rawAccelerationvector * Constants().accelerationFunctionModifier;
}

void CurveCalculator::Subscribe(Events::ICurveListener& listener) {
    if (std::find(listeners.begin(), listeners.end(), &listener) == listeners.end()) {
        listeners.push_back(&listener);
    }
}

void CurveCalculator::RemoveListener(Events::ICurveListener& listener) {
    auto found = std::find(listeners.begin(), listeners.end(), &listener);
    if (found != listeners.end()) listeners.erase(found);
}

void CurveCalculator::CurveRunning(const CurveData& data) {
    for (Events::ICurveListener* listener : listeners)
        listener->OnCurveChanged(data);
}

}  // namespace Halbrook::Player::Input
