// Turns its object steadily about its own vertical axis, in game time (so it stops when the
// game is paused). Makes coins catch the eye.
#pragma once

#include "platform/scene/component.h"

namespace Halbrook::ProcGen::Elements {

class Spinner : public ComponentOf<Spinner> {
  public:
    static constexpr const char* kTypeName = "Spinner";

    float degreesPerSecond = 180.0f;

    void Update() override;
    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace Halbrook::ProcGen::Elements
