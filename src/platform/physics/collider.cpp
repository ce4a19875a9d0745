#include "platform/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/collider_impl.h"
#include "platform/physics/physics_registry.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace Halbrook {
namespace {

Vec3 Absolute(Vec3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

}  // namespace

Collider::Collider() = default;

Collider::~Collider() {
    if (Impl* impl = runtime_->impl) {
        // The derived part is already destroyed here, so unregistering must not reach ShapeAt(),
        // which is pure virtual at this point.
        impl->registry.Unregister(*this);
        delete impl;
    }
}

RigidBody* Collider::AttachedRigidBody() const {
    const Impl* impl = runtime_->impl;
    // Once placed, the answer is the body it was placed with, null for a static collider, even if
    // the hierarchy has changed since.
    if (impl && impl->placement != PhysicsDetail::Placement::None) return impl->body;
    if (!HasGameObject()) return nullptr;
    // The search starts at the collider's own object and passes over disabled bodies to those
    // higher up.
    for (const GameObject* object = &GetGameObject(); object; object = object->Parent()) {
        RigidBody* body = object->GetComponent<RigidBody>();
        if (body && body->IsEnabled()) return body;
    }
    return nullptr;
}

void Collider::VisitFields(FieldVisitor& visitor) {
    visitor.Field("isTrigger", isTrigger);
    visitor.Field("center", center);
}

void Collider::OnEnable() {
    if (GetGameObject().IsTemplate()) return;
    PhysicsDetail::PhysicsRegistry& registry = PhysicsWorld::Of(GetScene()).Registry();
    if (runtime_->impl == nullptr) {
        runtime_->impl = new Impl(*this, registry, registry.NextSerial());
    }
    registry.Register(*this);
}

void Collider::OnDisable() {
    if (runtime_->impl) runtime_->impl->registry.Unregister(*this);
}

ColliderShape BoxCollider::ShapeAt(Vec3 lossyScale) const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Box;
    // Size (2, 1, 1) at scale (-3, 1, 1) gives half extents (3, 0.5, 0.5): mirroring does not turn
    // a size negative.
    shape.halfExtents = Absolute(Vec3::Scale(size, lossyScale)) * 0.5f;
    return shape;
}

void BoxCollider::VisitFields(FieldVisitor& visitor) {
    Collider::VisitFields(visitor);
    visitor.Field("size", size);
}

ColliderShape SphereCollider::ShapeAt(Vec3 lossyScale) const {
    const Vec3 scale = Absolute(lossyScale);
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Sphere;
    shape.radius = radius * std::max({scale.x, scale.y, scale.z});
    return shape;
}

void SphereCollider::VisitFields(FieldVisitor& visitor) {
    Collider::VisitFields(visitor);
    visitor.Field("radius", radius, {0, 1000});
}

ColliderShape CapsuleCollider::ShapeAt(Vec3 lossyScale) const {
    const Vec3 scale = Absolute(lossyScale);
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Capsule;
    shape.radius = radius * std::max(scale.x, scale.z);
    // Width and length scale apart, so the height can drop below two radii: the defaults at scale
    // (3, 1, 3) give radius 1.5 and height 2. Sanitized() raises such a height later.
    shape.height = height * scale.y;
    return shape;
}

void CapsuleCollider::VisitFields(FieldVisitor& visitor) {
    Collider::VisitFields(visitor);
    visitor.Field("radius", radius, {0, 1000});
    visitor.Field("height", height, {0, 1000});
}

}  // namespace Halbrook
