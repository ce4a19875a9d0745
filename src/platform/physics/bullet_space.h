// The Bullet world behind a PhysicsWorld: broadphase, narrowphase, solver and the rules that
// decide which pairs of objects are looked at at all (the layer table, then the registry's
// rule).
//
// Bodies stay awake and are looked at every step. Static objects (solids and triggers without a
// body of their own) sleep, so that Bullet neither recomputes their bounds nor looks again at a
// pair of two resting objects, whose contact cannot change: a static object is awake for the one
// step after it enters the world or moves (whoever moves one calls UpdateAabb), which finds its
// contacts with the other resting objects, and sleeps again after it. The manifolds found then
// stay as they are until one side moves or leaves.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/core/vec3.h"

class btCollisionObject;
class btPersistentManifold;
class btRigidBody;

namespace Halbrook::PhysicsDetail {

class LayerTable;

// A collision object touched by a query, with the child index when it is a compound.
struct ShapeHit {
    const btCollisionObject* object;
    int childIndex;
};

class BulletSpace {
  public:
    // Decides, beyond the layer table, whether Bullet looks at a pair of objects at all.
    using PairRule = bool (*)(const btCollisionObject& a, const btCollisionObject& b);

    BulletSpace(const LayerTable& layers, PairRule rule);
    ~BulletSpace();
    BulletSpace(const BulletSpace&) = delete;
    BulletSpace& operator=(const BulletSpace&) = delete;

    void AddObject(btCollisionObject& object, int layer);
    void AddBody(btRigidBody& body, int layer);
    void Remove(btCollisionObject& object);
    // Drops the object's cached pairs after its shape changed; they are found again next step.
    void ResetPairs(btCollisionObject& object);
    void UpdateAabb(btCollisionObject& object);

    // One step of exactly `seconds`.
    void Step(float seconds);

    Vec3 Gravity() const;
    void SetGravity(Vec3 gravity);

    // Objects on the layers of `layerMask` with a narrowphase contact at distance <= 0; the
    // list is valid until the next query.
    const std::vector<ShapeHit>& TouchingSphere(Vec3 center, float radius, unsigned layerMask);

    int ManifoldCount() const;
    const btPersistentManifold& Manifold(int index) const;

  private:
    // Makes a sleeping static object take part in the next step.
    void Wake(btCollisionObject& object);

    struct Parts;
    const LayerTable& layers_;
    std::unique_ptr<Parts> parts_;
};

}  // namespace Halbrook::PhysicsDetail
