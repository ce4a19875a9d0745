// Colliders: box, sphere and capsule shapes, solid or trigger, centred at `center` in the
// object's space and scaled with it. Several may sit on one object and on its children; they
// belong to the nearest rigid body above them, or are static when there is none.
#pragma once

#include "platform/core/vec3.h"
#include "platform/scene/component.h"

namespace Halbrook {

class RigidBody;

class Collider : public Component {
  public:
    Collider();
    Collider(const Collider& other);
    ~Collider() override;

    bool isTrigger = false;
    Vec3 center;

    // The rigid body this collider moves with, or nullptr for a static collider.
    RigidBody* AttachedRigidBody() const;

    void VisitFields(FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnDisable() override;

    struct Impl;
    Impl* GetImpl() const { return impl_; }

  private:
    Impl* impl_ = nullptr;
};

class BoxCollider : public ComponentOf<BoxCollider, Collider> {
  public:
    static constexpr const char* kTypeName = "BoxCollider";
    Vec3 size = Vec3::One();
    void VisitFields(FieldVisitor& visitor) override;
};

class SphereCollider : public ComponentOf<SphereCollider, Collider> {
  public:
    static constexpr const char* kTypeName = "SphereCollider";
    float radius = 0.5f;
    void VisitFields(FieldVisitor& visitor) override;
};

// Along the object's y axis.
class CapsuleCollider : public ComponentOf<CapsuleCollider, Collider> {
  public:
    static constexpr const char* kTypeName = "CapsuleCollider";
    float radius = 0.5f;
    float height = 2.0f;
    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace Halbrook
