// Turns its object and what hangs below it steadily about the object's own vertical axis, in
// game time (so it stops when the game is paused), in the drawing only: the transforms, and
// so every collider and physics query, stay where they are. Makes coins catch the eye. The turn
// is worked out from the game's clock when the frame is drawn, so a spinner costs nothing in a
// frame that is not drawn, and all coins turn in step.
#pragma once

#include "platform/core/quat.h"
#include "platform/scene/component.h"

namespace Halbrook {

class Spinner : public ComponentOf<Spinner> {
  public:
    static constexpr const char* kTypeName = "Spinner";

    float degreesPerSecond = 180.0f;

    // The turn the drawing adds to the object's own rotation.
    Quat DrawnTurn() const;

    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace Halbrook
