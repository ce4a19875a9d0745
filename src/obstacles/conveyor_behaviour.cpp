#include "obstacles/conveyor_behaviour.h"

#include "platform/content/component_registry.h"
#include "platform/scene/time.h"

namespace Halbrook {

void ConveyorBehaviour::FixedUpdate() {
    AddForceToRBs();
}

void ConveyorBehaviour::VisitFields(FieldVisitor& visitor) {
    ObsBehaviour::VisitFields(visitor);
    visitor.Field("speed", speed, {-30, 30});
    visitor.Field("decorationSpeed", decorationSpeed, {-30, 30});
}

void ConveyorBehaviour::AddForceToRBs() {
    const Vec3 axis = GetGameObject().GetTransform().Right();
    // Scaling by the step keeps the push per second independent of the step length: speed 12 at
    // 0.02 s gives 50 impulses of 0.24.
    const float step = GetTime().fixedDeltaTime;
    for (RigidBody* body : currentlyContained) {
        const float push = body->GetGameObject().CompareTag(playerTag) ? speed : decorationSpeed;
        body->AddForce(axis * push * step, ForceMode::Impulse);
    }
}

namespace {
const ComponentRegistration<ConveyorBehaviour> registration;
}  // namespace

}  // namespace Halbrook
