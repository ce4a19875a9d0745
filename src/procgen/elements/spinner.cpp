/*
 * Adds a small turn to the object's local rotation on each update.
 */
#include "procgen/elements/spinner.h"

#include "platform/core/quat.h"
#include "platform/scene/field_visitor.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace Halbrook::ProcGen::Elements {

void Spinner::Update() {
    Transform& transform = GetGameObject().GetTransform();
    // Scaled by the frame time: 180 degrees per second over 0.02 seconds gives 3.6 degrees.
    // Normalizing below stops rounding errors from building up.
    const Quat turn = Quat::AngleAxis(degreesPerSecond * GetTime().deltaTime, Vec3::Up());
    transform.SetLocalRotation((transform.LocalRotation() * turn).Normalized());
}

void Spinner::VisitFields(FieldVisitor& visitor) {
    visitor.Field("degreesPerSecond", degreesPerSecond);
}

}  // namespace Halbrook::ProcGen::Elements
