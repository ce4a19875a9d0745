// A rigid body's life in the physics world: a Bullet rigid body whose compound shape holds the
// body's solid colliders, the settings last given to Bullet, and the sync with the object's
// transform in both directions.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

class btCompoundShape;
class btRigidBody;
class btTransform;
class btVector3;

namespace Halbrook {

class GameObject;

namespace PhysicsDetail {
class BulletSpace;
class PhysicsRegistry;

// The nearest rigid body at or above the object that is in the world (or waiting to enter).
RigidBody* NearestRegisteredBody(const GameObject& object);
// Whether the body the collider was placed with is still the nearest registered body above it.
// That can only change when an object of the scene changes parent or a body enters or leaves the
// world (`bodyChanges` counts those), so the search runs again only after one of them.
bool StillUnderItsBody(Collider::Impl& collider, std::uint64_t bodyChanges);
// Bodies of zero or negative mass would be static in Bullet; they get this instead.
float EffectiveMass(float mass);
}  // namespace PhysicsDetail

struct RigidBody::Impl {
    struct Settings {
        float mass = 1.0f;
        bool kinematic = false;
        bool gravity = true;
        Vec3 angularFactor = Vec3::One();
        float friction = 0.5f;
        float restitution = 0.0f;
        int layer = 0;
        bool operator==(const Settings& other) const = default;
    };

    Impl(RigidBody& body, PhysicsDetail::PhysicsRegistry& registry, std::uint64_t serial);
    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    RigidBody& owner;
    PhysicsDetail::PhysicsRegistry& registry;
    const std::uint64_t serial;
    bool registered = false;
    bool inWorld = false;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> body;
    // The compound's children, in the same order, sorted by serial.
    std::vector<Collider*> solids;
    Settings applied;
    unsigned long version = 0;  // the object's transform version when last synced
    Vec3 scale = Vec3::One();
    // The velocity it went into the last step with (dynamic) or moved at (kinematic).
    Vec3 stepVelocity;

    void Enter(PhysicsDetail::BulletSpace& space);
    void Leave(PhysicsDetail::BulletSpace& space);
    void AddSolid(Collider& collider);
    void RemoveSolid(Collider& collider);
    void RebuildCompound(PhysicsDetail::BulletSpace& space);
    void SyncSettings(PhysicsDetail::BulletSpace& space);
    // Follows code that moved the body, or moved or resized its colliders' objects; colliders
    // that no longer belong to this body go into `misplaced`.
    // `bodyChanges` counts the bodies that entered or left the world (see StillUnderItsBody).
    void FollowTransforms(PhysicsDetail::BulletSpace& space, std::uint64_t bodyChanges,
                          std::vector<Collider*>& misplaced);
    void ApplyForces(float seconds);
    void ReadBack();

    Vec3 LinearVelocity() const;
    void SetLinearVelocity(Vec3 velocity);
    Vec3 AngularVelocity() const;
    void SetAngularVelocity(Vec3 velocity);

  private:
    Settings Wanted() const;
    void Apply(PhysicsDetail::BulletSpace& space);
    void ApplyMass();
    btVector3 Inertia(float mass) const;
    btTransform ChildPose(const Collider& collider) const;
};

}  // namespace Halbrook
