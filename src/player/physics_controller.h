// The only code that acts on the player's rigid body: a fling changes its velocity at once, a
// tilt turns its velocity sideways without changing its speed, a level start puts it back at
// the start position. Mass, drag, friction and collisions are the physics engine's business.
#pragma once

#include "platform/core/vec3.h"
#include "platform/scene/component.h"

class ConstMoveData;
class DynamicMoveData;

namespace Halbrook {
class RigidBody;
}

class PhysicsController : public Halbrook::ComponentOf<PhysicsController> {
  public:
    static constexpr const char* kTypeName = "PhysicsController";

    ConstMoveData* constMoveData = nullptr;
    DynamicMoveData* dynamicMoveData = nullptr;
    Halbrook::RigidBody* playerRigidBody = nullptr;
    // Its world position is the player position the movement sampler reads.
    Halbrook::GameObject* playerTransform = nullptr;
    // Radians per second of velocity turn per unit of curve input.
    float curveToRadiansFactor = 0.05f;

    void Bind(DynamicMoveData& dynamicMoveData);

    // A level start: the body stops at the start position and the sampler takes that state as
    // its reference, so the jump is never reported as movement.
    void ResetPlayer();
    // A revive keeps the player's position and velocity as they are.
    void RevivePlayer() {}
    // Moves this component's object to the start position; the velocity is left alone.
    void ResetPosition();

    // Adds exactly `flingForceVector` to the velocity, whatever the body's mass.
    void ApplyFlingForce(Halbrook::Vec3 flingForceVector);
    // Turns the velocity towards +x (positive x) or -x by |x| * curveToRadiansFactor radians per
    // second of this frame, keeping its length; only x counts. A body that does not move
    // forward faster than minVelocityForCurve is not turned.
    void ApplyCurveForce(Halbrook::Vec3 curveForceVector);

    // The referenced body and object; a missing reference is an error naming it.
    Halbrook::RigidBody& Body() const;
    Halbrook::GameObject& PlayerObject() const;

    void VisitFields(Halbrook::FieldVisitor& visitor) override;
};
