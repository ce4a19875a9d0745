#include "platform/physics/bullet_space.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>

#include <btBulletDynamicsCommon.h>

#include <stdexcept>

#include "platform/physics/bullet_allocator.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/layer_table.h"

namespace Halbrook::PhysicsDetail {
namespace {

class PairFilter : public btOverlapFilterCallback {
  public:
    explicit PairFilter(BulletSpace::PairRule rule) : rule_(rule) {}

    // Both sides must accept each other: if a's mask includes b's layer but b's mask leaves out
    // a's, the pair is dropped before the rule is asked.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        if ((a->m_collisionFilterGroup & b->m_collisionFilterMask) == 0) return false;
        if ((b->m_collisionFilterGroup & a->m_collisionFilterMask) == 0) return false;
        return rule_(*static_cast<const btCollisionObject*>(a->m_clientObject),
                     *static_cast<const btCollisionObject*>(b->m_clientObject));
    }

  private:
    BulletSpace::PairRule rule_;
};

// Every object on the query's layers that the sphere truly touches.
class SphereContacts : public btCollisionWorld::ContactResultCallback {
  public:
    // Gathers into `hits`, which it empties first.
    SphereContacts(const btCollisionObject& query, unsigned layerMask, std::vector<ShapeHit>& hits)
        : hits_(hits), query_(query), layerMask_(layerMask) {
        hits_.clear();
    }

    // Replaces Bullet's own test, so only the layer of the object found counts. Neither that
    // object's mask nor the pair rule has a say in a query.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return (static_cast<unsigned>(proxy->m_collisionFilterGroup) & layerMask_) != 0;
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet also reports near misses within its contact margin, at a positive distance. A
        // distance of 0 or less counts as touching, and each such point adds an entry, so one
        // object can be listed several times.
        if (point.getDistance() > 0.0f) return 0.0f;
        // The query sphere may come as either side, depending on the shapes.
        const btCollisionObjectWrapper* other = a->getCollisionObject() == &query_ ? b : a;
        hits_.push_back({other->getCollisionObject(), other->m_index});
        return 0.0f;
    }

  private:
    std::vector<ShapeHit>& hits_;
    const btCollisionObject& query_;
    unsigned layerMask_;
};

// The layer's bit serves as Bullet's filter group. The filters compare with zero, so a bit that
// lands on the sign still works.
int Group(int layer) {
    return static_cast<int>(LayerTable::Bit(layer));
}

}  // namespace

// Members are destroyed from the last to the first, so the world goes before the solver,
// broadphase, dispatcher and configuration it was built on. Keep it below them.
struct BulletSpace::Parts {
    explicit Parts(PairRule rule) : filter(rule) {}

    PairFilter filter;  // outlives the world, which refers to it
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    // Bullet leaves spheres against boxes to its general convex solver, whose contact normal
    // tilts slightly against a long box: a skater resting on a path segment would creep along
    // it. The exact sphere-box test keeps a resting sphere still.
    btSphereBoxCollisionAlgorithm::CreateFunc sphereBox;
    btSphereBoxCollisionAlgorithm::CreateFunc boxSphere;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    btSphereShape querySphere{1.0f};
    btCollisionObject queryObject;
    // The last sphere query's hits, kept so that queries reuse the list.
    std::vector<ShapeHit> sphereHits;
    // Static objects awake for the coming step, put back to sleep after it.
    std::vector<btCollisionObject*> woken;
};

BulletSpace::BulletSpace(const LayerTable& layers, PairRule rule)
    : layers_(layers), parts_(std::make_unique<Parts>(rule)) {
    // Naming it links the recycling allocator into every program with a physics world.
    if (!kBulletAllocatorInstalled) throw std::logic_error("Bullet's allocator was not installed");
    parts_->boxSphere.m_swapped = true;
    parts_->dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE,
                                                   &parts_->sphereBox);
    parts_->dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE,
                                                   &parts_->boxSphere);
    parts_->world.setGravity(btVector3(0.0f, -9.81f, 0.0f));
    parts_->world.setForceUpdateAllAabbs(false);
    parts_->world.getPairCache()->setOverlapFilterCallback(&parts_->filter);
    parts_->queryObject.setCollisionShape(&parts_->querySphere);
    parts_->sphereHits.reserve(16);
}

BulletSpace::~BulletSpace() = default;

void BulletSpace::AddObject(btCollisionObject& object, int layer) {
    parts_->world.addCollisionObject(&object, Group(layer), static_cast<int>(layers_.Mask(layer)));
    // A new Bullet object starts out active, and Wake() would take it for one already listed. Put
    // to sleep first, it gets on the list and so sleeps again after the step.
    object.forceActivationState(ISLAND_SLEEPING);
    Wake(object);
}

void BulletSpace::Wake(btCollisionObject& object) {
    // Bodies, kinematic ones too, stay awake for good.
    if (object.getInternalType() != btCollisionObject::CO_COLLISION_OBJECT) return;
    // An active static object is already on the list, so several moves before one step add it
    // once.
    if (object.getActivationState() == ACTIVE_TAG) return;
    object.forceActivationState(ACTIVE_TAG);
    parts_->woken.push_back(&object);
}

void BulletSpace::AddBody(btRigidBody& body, int layer) {
    parts_->world.addRigidBody(&body, Group(layer), static_cast<int>(layers_.Mask(layer)));
}

void BulletSpace::Remove(btCollisionObject& object) {
    parts_->world.removeCollisionObject(&object);
    // The caller may free the object next, and Step() would otherwise write to it through the
    // list.
    std::erase(parts_->woken, &object);
}

void BulletSpace::ResetPairs(btCollisionObject& object) {
    // A cached pair holds an algorithm and contacts made for the old shape, which the new shape
    // must not meet.
    parts_->world.getPairCache()->cleanProxyFromPairs(object.getBroadphaseHandle(),
                                                      &parts_->dispatcher);
}

void BulletSpace::UpdateAabb(btCollisionObject& object) {
    parts_->world.updateSingleAabb(&object);
    // New bounds alone are not enough: a pair of two sleeping objects is not examined.
    Wake(object);
}

void BulletSpace::Step(float seconds) {
    // No substeps: the scene's fixed step is the physics step.
    parts_->world.stepSimulation(seconds, 0, seconds);
    for (btCollisionObject* object : parts_->woken)
        object->forceActivationState(ISLAND_SLEEPING);
    parts_->woken.clear();
}

Vec3 BulletSpace::Gravity() const {
    return FromBullet(parts_->world.getGravity());
}

void BulletSpace::SetGravity(Vec3 gravity) {
    parts_->world.setGravity(ToBullet(gravity));
}

const std::vector<ShapeHit>& BulletSpace::TouchingSphere(Vec3 center, float radius,
                                                         unsigned layerMask) {
    // One sphere serves every query. It is never added to the world, so it takes no part in
    // Step().
    parts_->querySphere.setUnscaledRadius(radius);
    parts_->queryObject.setWorldTransform(
        btTransform(btQuaternion::getIdentity(), ToBullet(center)));
    SphereContacts contacts(parts_->queryObject, layerMask, parts_->sphereHits);
    // Candidates come from the broadphase's stored bounds, so an object moved without UpdateAabb()
    // can be missed.
    parts_->world.contactTest(&parts_->queryObject, contacts);
    return parts_->sphereHits;
}

int BulletSpace::ManifoldCount() const {
    return parts_->dispatcher.getNumManifolds();
}

const btPersistentManifold& BulletSpace::Manifold(int index) const {
    // The index must be from 0 to ManifoldCount() - 1. A manifold can be there without contact
    // points, when only the bounds overlap.
    return *parts_->dispatcher.getManifoldByIndexInternal(index);
}

}  // namespace Halbrook::PhysicsDetail
