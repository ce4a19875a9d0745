// Hears every tilt that passed the dead zone. The record is shared and updated in place.
#pragma once

struct CurveData;

namespace Halbrook::Player::Events {

class ICurveListener {
  public:
    virtual ~ICurveListener() = default;

    virtual void OnCurveChanged(const CurveData& curveData) = 0;
};

}  // namespace Halbrook::Player::Events
