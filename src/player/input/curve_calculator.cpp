/*
 * Filters a tilt sample by the dead zone and stores the raw and scaled vectors in the shared
 * record. The body is turned before the listeners are told. They are told even when the body is
 * too slow to turn.
 */
#include "player/input/curve_calculator.h"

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
    // Scaled twice: with a modifier of 2 and a curveForce of 10, a tilt of 0.3 is published as 0.6
    // and applied as 6.
    Body().ApplyCurveForce(curveData.ModifiedAccelerationVector * constants.curveForce);
    CurveRunning(curveData);
}

Vec3 CurveCalculator::ModifyAcceleration(Vec3 rawAccelerationvector) const {
    return rawAccelerationvector * Constants().accelerationFunctionModifier;
}

void CurveCalculator::Subscribe(Events::ICurveListener& listener) {
    listeners.Subscribe(listener);
}

void CurveCalculator::RemoveListener(Events::ICurveListener& listener) {
    listeners.Remove(listener);
}

void CurveCalculator::CurveRunning(const CurveData& data) {
    listeners.Notify(&Events::ICurveListener::OnCurveChanged, data);
}

}  // namespace Halbrook::Player::Input
