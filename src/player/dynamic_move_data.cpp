#include "player/dynamic_move_data.h"

#include "platform/physics/rigid_body.h"
#include "platform/scene/game_object.h"
#include "player/events/move_events.h"
#include "player/physics_controller.h"
#include "shared/required_reference.h"

using Halbrook::Vec3;

void DynamicMoveData::RefreshValues() {
    if (!fireEvents) return;
    PhysicsController& body = RequiredReference(physicsController, kTypeName, "physicsController");
    const Vec3 velocity = body.Body().Velocity();
    if (!(velocity == currentVelocity)) {
        // Stored before the call, so a listener that reads currentVelocity already sees the new
        // value.
        currentVelocity = velocity;
        VelocityChanged(velocity);
    }
    const Vec3 position = body.PlayerObject().GetTransform().Position();
    if (!(position == currentPosition)) {
        currentPosition = position;
        PositionChanged(position);
    }
}

void DynamicMoveData::ResetValues() {
    TakeStoppedBodyAsReference(true);
}

void DynamicMoveData::RevivePlayer() {
    TakeStoppedBodyAsReference(false);
}

void DynamicMoveData::TakeStoppedBodyAsReference(bool moveToStart) {
    PhysicsController& body = RequiredReference(physicsController, kTypeName, "physicsController");
    fireEvents = false;
    // Sampling resumes even when a missing reference aborts the reset half-way.
    struct Rearm {
        bool& flag;
        ~Rearm() { flag = true; }
    } rearm{fireEvents};
    body.Body().SetVelocity(Vec3::Zero());
    currentVelocity = Vec3::Zero();
    if (moveToStart) body.ResetPosition();
    // Read after the move; read earlier, it would hold the old place and the next sample would
    // report the jump.
    currentPosition = body.PlayerObject().GetTransform().Position();
}

void DynamicMoveData::VelocityChanged(Vec3 velocity) {
    if (moveEvents) moveEvents->NotifyVelocityChanged(velocity);
}

void DynamicMoveData::PositionChanged(Vec3 position) {
    if (moveEvents) moveEvents->NotifyPositionChanged(position);
}

void DynamicMoveData::VisitFields(Halbrook::FieldVisitor& visitor) {
    visitor.Ref("physicsController", physicsController);
}
