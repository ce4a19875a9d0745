// Turns the device's sideways tilt into a curve of the player's path. Small tilts (inside the
// dead zone) are ignored; the rest are scaled, turn the player body's velocity and are published
// to the curve listeners every frame, without smoothing.
#pragma once

#include "platform/core/observers.h"
#include "player/curve_data.h"
#include "player/input/input_calculator.h"

namespace Halbrook::Player::Events {
class ICurveListener;
}

namespace Halbrook::Player::Input {

class CurveCalculator : public ComponentOf<CurveCalculator, InputCalculator> {
  public:
    static constexpr const char* kTypeName = "CurveCalculator";

    // The one record of the tilt, updated in place.
    CurveData curveData;

    // From the tilt reader, once per frame: (lateral acceleration, 0, 0).
    void UpdateRawAccelerationVector(Vec3 newAccelerationVector);
    Vec3 ModifyAcceleration(Vec3 rawAccelerationvector) const;

    // A listener already in the list stays where it is.
    void Subscribe(Events::ICurveListener& listener);
    void RemoveListener(Events::ICurveListener& listener);
    void CurveRunning(const CurveData& data);

  private:
    Observers<Events::ICurveListener> listeners;
};

}  // namespace Halbrook::Player::Input
