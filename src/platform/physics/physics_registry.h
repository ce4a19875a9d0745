// Which colliders and bodies are in the world, and where each collider is placed: alone (static
// colliders and every trigger) or as a child of its body's compound. Leaving is immediate;
// entering waits for the next sync (before each step and each query), when the scene's
// callbacks are done moving things around. Sync also follows what code did to transforms and
// settings since the last step.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/vec3.h"

class btCollisionObject;

namespace Halbrook {

class Collider;
class RigidBody;

namespace PhysicsDetail {

class BulletSpace;
class ContactTracker;

class PhysicsRegistry {
  public:
    PhysicsRegistry(BulletSpace& space, ContactTracker& tracker);
    ~PhysicsRegistry();
    PhysicsRegistry(const PhysicsRegistry&) = delete;
    PhysicsRegistry& operator=(const PhysicsRegistry&) = delete;

    std::uint64_t NextSerial() { return ++lastSerial_; }

    void Register(Collider& collider);
    // Leaves the world at once and forgets the collider's contacts without reports. Does
    // nothing for a collider that is not registered.
    void Unregister(Collider& collider);
    void Register(RigidBody& body);
    // The body's colliders fall to the next body above, or become static.
    void Unregister(RigidBody& body);

    void Sync();
    void ApplyForces(float seconds);
    void ReadBack();
    // Puts every object in again, so that a changed layer table takes effect.
    void Refilter();

    // The collider behind a Bullet collision object (and a compound's child index), if any.
    static Collider* ColliderOf(const btCollisionObject& object, int childIndex);
    // Pairs Bullet should look at beyond the layer table: never two parts of one body or of one
    // object, never two solids of which neither is dynamic, and never two triggers of which
    // neither is on a body.
    static bool PairAllowed(const btCollisionObject& a, const btCollisionObject& b);
    // The velocity of the collider's body in the last step; zero for a static collider.
    static Vec3 StepVelocity(const Collider& collider);

  private:
    void EnterPendingBodies();
    void PlacePendingColliders();
    void Unplace(Collider& collider);

    BulletSpace& space_;
    ContactTracker& tracker_;
    std::uint64_t lastSerial_ = 0;
    // Bodies registered and unregistered so far.
    std::uint64_t bodyChanges_ = 0;
    std::vector<RigidBody*> pendingBodies_;
    std::vector<Collider*> pendingColliders_;
    // What is being entered and placed; only the Enter/Place functions fill them.
    std::vector<RigidBody*> entering_;
    std::vector<Collider*> placing_;
    std::vector<RigidBody*> bodies_;
    std::vector<Collider*> standalone_;
};

}  // namespace PhysicsDetail
}  // namespace Halbrook
