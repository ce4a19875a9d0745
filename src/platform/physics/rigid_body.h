// A rigid body on an object: its colliders (on the object and on its children) move with it.
// A kinematic body is moved by code through its transform; a dynamic one by the physics world,
// which writes its pose back into the transform after each step. Setting a dynamic body's
// transform teleports it.
//
// Velocity set while the body is outside the world (not yet stepped, or its object inactive)
// is kept and given to the body when it enters; leaving the world brings a body to rest.
#pragma once

#include "platform/core/vec3.h"
#include "platform/physics/force_mode.h"
#include "platform/scene/component.h"
#include "platform/scene/not_cloned.h"

namespace Halbrook {

class RigidBody : public ComponentOf<RigidBody> {
  public:
    static constexpr const char* kTypeName = "RigidBody";

    RigidBody();
    ~RigidBody() override;

    float mass = 1.0f;
    float drag = 0.0f;  // linear damping per second: velocity /= 1 + drag * step
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = false;
    // Single world axes the body may not turn about (freezeRotation freezes all three).
    bool freezeRotationX = false;
    bool freezeRotationY = false;
    bool freezeRotationZ = false;
    float friction = 0.5f;
    float restitution = 0.0f;

    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    // Radians per second about world axes.
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);
    // Force and Acceleration act over the next physics step; Impulse and VelocityChange change
    // the velocity at once. A kinematic body ignores forces.
    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);

    void VisitFields(FieldVisitor& visitor) override;
    void OnEnable() override;
    void OnDisable() override;

    struct Impl;
    Impl* GetImpl() const { return runtime_->impl; }

  private:
    struct Runtime {
        // Made when the body first enters a physics world; owned.
        Impl* impl = nullptr;
        // What the body starts with when it next enters the world.
        Vec3 velocity;
        Vec3 angularVelocity;
        // Forces gathered for the next step.
        Vec3 force;
        Vec3 acceleration;
    };
    // A copy takes the fields only: it starts at rest, outside any physics world.
    NotCloned<Runtime> runtime_;
};

}  // namespace Halbrook
