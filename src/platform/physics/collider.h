// Colliders: box, sphere and capsule shapes, solid or trigger, centred at `center` in the
// object's space and scaled with it. Several may sit on one object and on its children; they
// belong to the nearest rigid body above them, or are static when there is none.
//
// A collider enters the physics world when it is enabled on an active object (at the next
// physics step or query) and leaves it at once when disabled, without trigger-leave reports.
// A solid collider of a body takes the layer of the body's object; every other collider takes
// its own object's layer. A new size or center takes effect when the collider's object next
// moves or is scaled, or when the collider is enabled again.
#pragma once

#include "platform/core/vec3.h"
#include "platform/physics/collider_shape.h"
#include "platform/scene/component.h"
#include "platform/scene/not_cloned.h"

namespace Halbrook {

class RigidBody;

class Collider : public Component {
  public:
    Collider();
    ~Collider() override;

    bool isTrigger = false;
    Vec3 center;

    // The rigid body this collider moves with, or nullptr for a static collider.
    RigidBody* AttachedRigidBody() const;
    // The shape in world metres for an object of the given lossy scale.
    virtual ColliderShape ShapeAt(Vec3 lossyScale) const = 0;

    void VisitFields(FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnDisable() override;

    struct Impl;
    Impl* GetImpl() const { return runtime_->impl; }

  private:
    struct Runtime {
        // Made when the collider first enters a physics world; owned.
        Impl* impl = nullptr;
    };
    // A copy takes the fields only: it is not in any physics world until it is enabled.
    NotCloned<Runtime> runtime_;
};

class BoxCollider : public ComponentOf<BoxCollider, Collider> {
  public:
    static constexpr const char* kTypeName = "BoxCollider";
    Vec3 size = Vec3::One();
    ColliderShape ShapeAt(Vec3 lossyScale) const override;
    void VisitFields(FieldVisitor& visitor) override;
};

// Scaled by the largest of the object's three scale factors.
class SphereCollider : public ComponentOf<SphereCollider, Collider> {
  public:
    static constexpr const char* kTypeName = "SphereCollider";
    float radius = 0.5f;
    ColliderShape ShapeAt(Vec3 lossyScale) const override;
    void VisitFields(FieldVisitor& visitor) override;
};

// Along the object's y axis; `height` runs from end to end, caps included.
class CapsuleCollider : public ComponentOf<CapsuleCollider, Collider> {
  public:
    static constexpr const char* kTypeName = "CapsuleCollider";
    float radius = 0.5f;
    float height = 2.0f;
    ColliderShape ShapeAt(Vec3 lossyScale) const override;
    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace Halbrook
