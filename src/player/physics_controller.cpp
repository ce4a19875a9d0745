#include "player/physics_controller.h"

#include <cmath>

#include "platform/physics/force_mode.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "player/const_move_data.h"
#include "player/dynamic_move_data.h"
#include "shared/required_reference.h"

using Halbrook::Vec3;

void PhysicsController::Bind(DynamicMoveData& dynamicMoveData) {
    this->dynamicMoveData = &dynamicMoveData;
}

void PhysicsController::ResetPlayer() {
    RequiredReference(dynamicMoveData, kTypeName, "dynamicMoveData").ResetValues();
}

void PhysicsController::ResetPosition() {
    const ConstMoveData& constants = RequiredReference(constMoveData, kTypeName, "constMoveData");
    GetGameObject().GetTransform().SetPosition(constants.playerStartPosition);
}

void PhysicsController::ApplyFlingForce(Vec3 flingForceVector) {
    Body().AddForce(flingForceVector, Halbrook::ForceMode::VelocityChange);
}

void PhysicsController::ApplyCurveForce(Vec3 curveForceVector) {
    const ConstMoveData& constants = RequiredReference(constMoveData, kTypeName, "constMoveData");
    Halbrook::RigidBody& body = Body();
    const Vec3 velocity = body.Velocity();
    if (!(velocity.z > constants.minVelocityForCurve)) return;
    const float x = curveForceVector.x;
    // Zero x picks -x here, but its turn is zero and the body is left untouched below.
    const Vec3 target = x > 0.0f ? Vec3::Right() : -Vec3::Right();
    // With x = -4, a factor of 0.05 and a frame of 0.02 s, the turn is 4 * 0.05 * 0.02 = 0.004
    // radians towards -x.
    const float turnRadians = std::fabs(x) * curveToRadiansFactor * GetTime().deltaTime;
    // Rotating by nothing would still round the velocity; no turn leaves it as it is.
    if (turnRadians == 0.0f) return;
    body.SetVelocity(Vec3::RotateTowards(velocity, target, turnRadians));
}

Halbrook::RigidBody& PhysicsController::Body() const {
    return RequiredReference(playerRigidBody, kTypeName, "playerRigidBody");
}

Halbrook::GameObject& PhysicsController::PlayerObject() const {
    return RequiredReference(playerTransform, kTypeName, "playerTransform");
}

void PhysicsController::VisitFields(Halbrook::FieldVisitor& visitor) {
    visitor.Ref("constMoveData", constMoveData);
    visitor.Ref("playerRigidBody", playerRigidBody);
    visitor.Ref("playerTransform", playerTransform);
    visitor.Field("curveToRadiansFactor", curveToRadiansFactor, {0, 10});
}
