// A collider's life in the physics world: its Bullet shape and, when it stands alone (a static
// collider, or any trigger), its own collision object. A solid collider of a body is a child
// of the body's compound instead (see rigid_body_impl.h).
#pragma once

#include <cstdint>
#include <limits>
#include <memory>

#include "platform/physics/bullet_convert.h"
#include "platform/physics/collider.h"
#include "platform/physics/collider_shape.h"

class btCollisionObject;
class btCollisionShape;

namespace Halbrook {
namespace PhysicsDetail {

class BulletSpace;
class PhysicsRegistry;

enum class Placement { None, Standalone, Child };

// What a Bullet collision object's user pointer leads to, told by its user index.
constexpr int kColliderEntry = 1;
constexpr int kBodyEntry = 2;

}  // namespace PhysicsDetail

struct Collider::Impl {
    Impl(Collider& collider, PhysicsDetail::PhysicsRegistry& registry, std::uint64_t serial);
    ~Impl();
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    Collider& owner;
    PhysicsDetail::PhysicsRegistry& registry;
    // Order of first entry into the world: the stable key of contact reports and queries.
    const std::uint64_t serial;
    // Grows with each entry, so that reports gathered before a leave are not delivered after.
    std::uint32_t incarnation = 0;
    bool registered = false;
    PhysicsDetail::Placement placement = PhysicsDetail::Placement::None;
    RigidBody* body = nullptr;  // the body it was placed with
    // When `body` was last found to be the nearest registered body above it (a stamp of
    // StillUnderItsBody's); none at first.
    std::uint64_t bodyCheckedAt = std::numeric_limits<std::uint64_t>::max();
    bool trigger = false;  // as placed
    int layer = 0;         // as placed, when standalone
    // Standalone: the object's transform version at the last sync. Child: the same, less the
    // body's, so that it only moves when something between the body and the collider moved.
    unsigned long version = 0;
    ColliderShape builtShape;
    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> object;

    PhysicsDetail::Pose WorldPose() const;
    // The collider's size or its object's scale changed since the shape was last built.
    bool ShapeOutdated() const;
    // Builds the Bullet shape anew when it is outdated; true when it did. The old shape is freed
    // at once: whoever still refers to it must be given the new one before Bullet runs again.
    bool RefreshShape();

    void EnterStandalone(PhysicsDetail::BulletSpace& space, RigidBody* attachedBody);
    void LeaveStandalone(PhysicsDetail::BulletSpace& space);
    bool Moved() const;
    // The trigger flag or the layer changed: the collider must be placed again.
    bool NeedsPlacingAgain() const;
    // Puts the standalone object where code moved the collider's object.
    void FollowTransform(PhysicsDetail::BulletSpace& space);
};

}  // namespace Halbrook
