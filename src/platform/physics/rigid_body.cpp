#include "platform/physics/rigid_body.h"

#include "platform/physics/physics_registry.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body_impl.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace Halbrook {

RigidBody::RigidBody() = default;

RigidBody::~RigidBody() {
    if (Impl* impl = runtime_->impl) {
        // Comes before the delete, so that the registry is not left holding a body whose Impl is
        // gone.
        impl->registry.Unregister(*this);
        delete impl;
    }
}

namespace {

// Tests the kinematic setting last given to Bullet, not isKinematic, so a flipped flag counts only
// after Impl has synced it. Until then a velocity set on a kinematic body is stored, and handed
// over when the body turns dynamic.
bool Simulated(const RigidBody::Impl* impl) {
    return impl && impl->inWorld && !impl->applied.kinematic;
}

}  // namespace

Vec3 RigidBody::Velocity() const {
    const Impl* impl = runtime_->impl;
    return impl && impl->inWorld ? impl->LinearVelocity() : runtime_->velocity;
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (Simulated(runtime_->impl)) {
        runtime_->impl->SetLinearVelocity(velocity);
    } else {
        runtime_->velocity = velocity;
    }
}

Vec3 RigidBody::AngularVelocity() const {
    const Impl* impl = runtime_->impl;
    return impl && impl->inWorld ? impl->AngularVelocity() : runtime_->angularVelocity;
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
    if (Simulated(runtime_->impl)) {
        runtime_->impl->SetAngularVelocity(velocity);
    } else {
        runtime_->angularVelocity = velocity;
    }
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
    if (isKinematic) return;
    switch (mode) {
        case ForceMode::Force:
            runtime_->force += force;
            break;
        case ForceMode::Acceleration:
            runtime_->acceleration += force;
            break;
        case ForceMode::Impulse:
            // An impulse of 10 on a mass of 2 adds 5 to the velocity. EffectiveMass keeps a zero
            // mass from dividing by zero.
            SetVelocity(Velocity() + force / PhysicsDetail::EffectiveMass(mass));
            break;
        case ForceMode::VelocityChange:
            SetVelocity(Velocity() + force);
            break;
    }
}

void RigidBody::VisitFields(FieldVisitor& visitor) {
    visitor.Field("mass", mass, {0, 1e6});
    visitor.Field("drag", drag, {0, 100});
    visitor.Field("angularDrag", angularDrag, {0, 100});
    visitor.Field("useGravity", useGravity);
    visitor.Field("isKinematic", isKinematic);
    visitor.Field("freezeRotation", freezeRotation);
    visitor.Field("freezeRotationX", freezeRotationX);
    visitor.Field("freezeRotationY", freezeRotationY);
    visitor.Field("freezeRotationZ", freezeRotationZ);
    visitor.Field("friction", friction, {0, 100});
    visitor.Field("restitution", restitution, {0, 1});
}

void RigidBody::OnEnable() {
    if (GetGameObject().IsTemplate()) return;
    PhysicsDetail::PhysicsRegistry& registry = PhysicsWorld::Of(GetScene()).Registry();
    if (runtime_->impl == nullptr) {
        // Made once: a body enabled again keeps its serial and its Bullet objects.
        runtime_->impl = new Impl(*this, registry, registry.NextSerial());
    }
    registry.Register(*this);
}

void RigidBody::OnDisable() {
    if (runtime_->impl) runtime_->impl->registry.Unregister(*this);
}

}  // namespace Halbrook
