// Reads the device's lateral tilt once per frame and hands it to the curve calculator, every
// frame whether it changed or not; the calculator applies the dead zone.
#pragma once

#include "platform/core/vec3.h"
#include "platform/scene/component.h"

namespace Halbrook::Player::Input {
class CurveCalculator;
}

class RawAccInput : public Halbrook::ComponentOf<RawAccInput> {
  public:
    static constexpr const char* kTypeName = "RawAccInput";

    Halbrook::Player::Input::CurveCalculator* curveCalculator = nullptr;

    void SetInputDetection(bool active) { detectingInput = active; }

    void Update() override;
    void VisitFields(Halbrook::FieldVisitor& visitor) override;

  private:
    // (lateral acceleration, 0, 0) as last passed on.
    Halbrook::Vec3 currentAccelerationVector;
    bool detectingInput = true;
};
