// A rigid body on an object: its colliders (on the object and on its children) move with it.
// A kinematic body is moved by code through its transform; a dynamic one by the physics world.
#pragma once

#include "platform/core/vec3.h"
#include "platform/physics/force_mode.h"
#include "platform/scene/component.h"

namespace Halbrook {

class RigidBody : public ComponentOf<RigidBody> {
  public:
    static constexpr const char* kTypeName = "RigidBody";

    RigidBody();
    RigidBody(const RigidBody& other);
    ~RigidBody() override;

    float mass = 1.0f;
    float drag = 0.0f;  // linear damping per second
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = false;
    float friction = 0.5f;
    float restitution = 0.0f;

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);

    void VisitFields(FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnDisable() override;

    struct Impl;
    Impl* GetImpl() const { return impl_; }

  private:
    Impl* impl_ = nullptr;
    Vec3 velocity_;
    Vec3 angularVelocity_;
};

}  // namespace Halbrook
