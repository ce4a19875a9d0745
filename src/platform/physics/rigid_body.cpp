#include "platform/physics/rigid_body.h"

#include "platform/physics/physics_registry.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body_impl.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace Halbrook {

RigidBody::RigidBody() = default;

RigidBody::RigidBody(const RigidBody& other)
    : ComponentOf<RigidBody>(other),
      mass(other.mass),
      drag(other.drag),
      angularDrag(other.angularDrag),
      useGravity(other.useGravity),
      isKinematic(other.isKinematic),
      freezeRotation(other.freezeRotation),
      freezeRotationX(other.freezeRotationX),
      freezeRotationY(other.freezeRotationY),
      freezeRotationZ(other.freezeRotationZ),
      friction(other.friction),
      restitution(other.restitution) {}

RigidBody::~RigidBody() {
    if (impl_) {
        impl_->registry.Unregister(*this);
        delete impl_;
    }
}

namespace {

bool Simulated(const RigidBody::Impl* impl) {
    return impl && impl->inWorld && !impl->applied.kinematic;
}

}  // namespace

Vec3 RigidBody::Velocity() const {
    return impl_ && impl_->inWorld ? impl_->LinearVelocity() : velocity_;
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (Simulated(impl_)) {
        impl_->SetLinearVelocity(velocity);
    } else {
        velocity_ = velocity;
    }
}

Vec3 RigidBody::AngularVelocity() const {
    return impl_ && impl_->inWorld ? impl_->AngularVelocity() : angularVelocity_;
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (Simulated(impl_)) {
        impl_->SetAngularVelocity(velocity);
    } else {
        angularVelocity_ = velocity;
    }
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    if (isKinematic) return;
    switch (mode) {
        case ForceMode::Force:
            force_ += force;
            break;
        case ForceMode::Acceleration:
            acceleration_ += force;
            break;
        case ForceMode::Impulse:
            SetVelocity(Velocity() + force / PhysicsDetail::EffectiveMass(mass));
            break;
        case ForceMode::VelocityChange:
            SetVelocity(Velocity() + force);
            break;
    }
}

void RigidBody::VisitFields(FieldVisitor& visitor) {
    visitor.Field("mass", mass);
    visitor.Field("drag", drag);
    visitor.Field("angularDrag", angularDrag);
    visitor.Field("useGravity", useGravity);
    visitor.Field("isKinematic", isKinematic);
    visitor.Field("freezeRotation", freezeRotation);
    visitor.Field("freezeRotationX", freezeRotationX);
    visitor.Field("freezeRotationY", freezeRotationY);
    visitor.Field("freezeRotationZ", freezeRotationZ);
    visitor.Field("friction", friction);
    visitor.Field("restitution", restitution);
}

void RigidBody::OnEnable() {
    if (GetGameObject().IsTemplate()) return;
    PhysicsDetail::PhysicsRegistry& registry = PhysicsWorld::Of(GetScene()).Registry();
    if (impl_ == nullptr) impl_ = new Impl(*this, registry, registry.NextSerial());
    registry.Register(*this);
}

void RigidBody::OnDisable() {
    if (impl_) impl_->registry.Unregister(*this);
}

}  // namespace Halbrook
