/*
 * Keeps colliders and bodies in line with the Bullet world through queues. Register only marks and
 * queues; Sync enters the queued bodies, follows moved transforms, takes out colliders that are in
 * the wrong place and then places the queued ones. A step needs Sync, ApplyForces and ReadBack in
 * that order, with Bullet's own step before ReadBack. The static functions go the other way, from
 * a Bullet object's user index and pointer to the collider or body behind it.
 */
#include "platform/physics/physics_registry.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <utility>

#include "platform/physics/bullet_space.h"
#include "platform/physics/collider_impl.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/rigid_body_impl.h"
#include "platform/scene/game_object.h"

namespace Halbrook::PhysicsDetail {
namespace {

// What the pair filter compares for one side; body is null for a collider that belongs to none.
struct PairSide {
    const RigidBody* body;
    const GameObject* object;
    bool trigger;
    bool dynamic;
};

// The user index decides what type the user pointer is cast to, so the object must have passed
// IsEntry first. A body's own object is never a trigger, because triggers are placed standalone
// even below a body.
PairSide Describe(const btCollisionObject& object) {
    if (object.getUserIndex() == kBodyEntry) {
        const auto* impl = static_cast<const RigidBody::Impl*>(object.getUserPointer());
        return {&impl->owner, &impl->owner.GetGameObject(), false, !impl->applied.kinematic};
    }
    const auto* impl = static_cast<const Collider::Impl*>(object.getUserPointer());
    return {impl->body, &impl->owner.GetGameObject(), impl->trigger, false};
}

bool IsEntry(const btCollisionObject& object) {
    return object.getUserIndex() == kBodyEntry || object.getUserIndex() == kColliderEntry;
}

}  // namespace

PhysicsRegistry::PhysicsRegistry(BulletSpace& space, ContactTracker& tracker)
    : space_(space), tracker_(tracker) {
    // Room for the colliders of a few batches, so that pieces entering mid-run do not allocate.
    constexpr std::size_t kColliders = 512;
    pendingColliders_.reserve(kColliders);
    placing_.reserve(kColliders);
    standalone_.reserve(kColliders);
}

PhysicsRegistry::~PhysicsRegistry() = default;

void PhysicsRegistry::Register(Collider& collider) {
    Collider::Impl& impl = *collider.GetImpl();
    if (impl.registered) return;
    impl.registered = true;
    ++impl.incarnation;
    pendingColliders_.push_back(&collider);
}

void PhysicsRegistry::Unregister(Collider& collider) {
    Collider::Impl& impl = *collider.GetImpl();
    if (!impl.registered) return;
    impl.registered = false;
    // The collider may still be waiting for a sync, and the queue must not keep its pointer.
    std::erase(pendingColliders_, &collider);
    Unplace(collider);
    tracker_.Forget(impl.serial);
}

void PhysicsRegistry::Register(RigidBody& body) {
    RigidBody::Impl& impl = *body.GetImpl();
    if (impl.registered) return;
    impl.registered = true;
    // Counts up on arrival and on departure alike, so a changed value means that some collider's
    // nearest body may be another one now.
    ++bodyChanges_;
    pendingBodies_.push_back(&body);
}

void PhysicsRegistry::Unregister(RigidBody& body) {
    RigidBody::Impl& impl = *body.GetImpl();
    if (!impl.registered) return;
    impl.registered = false;
    ++bodyChanges_;
    std::erase(pendingBodies_, &body);
    if (impl.inWorld) {
        impl.Leave(space_);
        std::erase(bodies_, &body);
    }
    // The list is emptied first, so that the rebuild below no longer finds these solids. Their
    // placement goes back to None because PlacePendingColliders passes over any other value.
    for (Collider* solid : std::exchange(impl.solids, {})) {
        solid->GetImpl()->placement = Placement::None;
        solid->GetImpl()->body = nullptr;
        pendingColliders_.push_back(solid);
    }
    if (impl.body) impl.RebuildCompound(space_);
    // Triggers of this body are standalone, so they are not among its solids. They are gathered
    // before any is taken out, since Unplace erases from the list being walked.
    std::vector<Collider*> riders;
    for (Collider* collider : standalone_) {
        if (collider->GetImpl()->body == &body) riders.push_back(collider);
    }
    for (Collider* rider : riders) {
        Unplace(*rider);
        pendingColliders_.push_back(rider);
    }
}

// Does nothing for a collider that is not placed. It does not queue the collider again; callers do
// that when it is to come back.
void PhysicsRegistry::Unplace(Collider& collider) {
    Collider::Impl& impl = *collider.GetImpl();
    if (impl.placement == Placement::Standalone) {
        impl.LeaveStandalone(space_);
        std::erase(standalone_, &collider);
    } else if (impl.placement == Placement::Child) {
        RigidBody::Impl& body = *impl.body->GetImpl();
        body.RemoveSolid(collider);
        body.RebuildCompound(space_);
    }
}

void PhysicsRegistry::Sync() {
    // Bodies go first, so that the colliders placed below join bodies that have already entered.
    if (!pendingBodies_.empty()) EnterPendingBodies();
    // Colliders to move are only gathered during the loops, because Unplace erases from
    // standalone_ while it would be walked.
    std::vector<Collider*> misplaced;
    for (RigidBody* body : bodies_) {
        body->GetImpl()->SyncSettings(space_);
        body->GetImpl()->FollowTransforms(space_, bodyChanges_, misplaced);
    }
    for (Collider* collider : standalone_) {
        Collider::Impl& impl = *collider->GetImpl();
        if (impl.NeedsPlacingAgain()) {
            misplaced.push_back(collider);
        } else if (impl.Moved()) {
            // A move may have put the collider under another body. Only one that still belongs to
            // the same body can simply follow its transform.
            if (!StillUnderItsBody(impl, bodyChanges_)) {
                misplaced.push_back(collider);
            } else {
                impl.FollowTransform(space_);
            }
        }
    }
    for (Collider* collider : misplaced) {
        Unplace(*collider);
        pendingColliders_.push_back(collider);
    }
    if (!pendingColliders_.empty()) PlacePendingColliders();
}

void PhysicsRegistry::EnterPendingBodies() {
    // The lists trade places, so that both keep what they have grown to.
    entering_.swap(pendingBodies_);
    for (RigidBody* body : entering_) {
        body->GetImpl()->Enter(space_);
        bodies_.push_back(body);
    }
    // Colliders already placed below a body that just entered belong to it now.
    for (RigidBody* body : entering_) {
        for (Collider* collider : body->GetGameObject().GetComponentsInChildren<Collider>()) {
            Collider::Impl* impl = collider->GetImpl();
            // A registered collider without a placement is in the queue already.
            if (!impl || impl->placement == Placement::None) continue;
            // With body B entering below body A, A's colliders under B change hands, while those
            // under a third body nearer to them stay where they are.
            if (NearestRegisteredBody(collider->GetGameObject()) == impl->body) continue;
            Unplace(*collider);
            pendingColliders_.push_back(collider);
        }
    }
    entering_.clear();
}

void PhysicsRegistry::PlacePendingColliders() {
    placing_.swap(pendingColliders_);
    std::vector<RigidBody*> grown;
    for (Collider* collider : placing_) {
        Collider::Impl& impl = *collider->GetImpl();
        // An entry that has been unregistered or placed in the meantime is passed over.
        if (!impl.registered || impl.placement != Placement::None) continue;
        RigidBody* body = NearestRegisteredBody(collider->GetGameObject());
        // A trigger stays on its own but is told its body, if there is one; a solid without a body
        // is static.
        if (collider->isTrigger || body == nullptr) {
            impl.EnterStandalone(space_, body);
            standalone_.push_back(collider);
        } else {
            body->GetImpl()->AddSolid(*collider);
            // Each body is listed once, so five solids joining one body cost a single rebuild
            // after the loop.
            if (std::find(grown.begin(), grown.end(), body) == grown.end()) grown.push_back(body);
        }
    }
    placing_.clear();
    for (RigidBody* body : grown)
        body->GetImpl()->RebuildCompound(space_);
}

void PhysicsRegistry::ApplyForces(float seconds) {
    for (RigidBody* body : bodies_)
        body->GetImpl()->ApplyForces(seconds);
}

void PhysicsRegistry::ReadBack() {
    for (RigidBody* body : bodies_)
        body->GetImpl()->ReadBack();
}

// Bullet stores an object's filter group and mask when it is added, so a new table reaches it only
// by removal and adding again. The layer used is the one last applied.
void PhysicsRegistry::Refilter() {
    for (RigidBody* body : bodies_) {
        RigidBody::Impl& impl = *body->GetImpl();
        space_.Remove(*impl.body);
        space_.AddBody(*impl.body, impl.applied.layer);
    }
    for (Collider* collider : standalone_) {
        Collider::Impl& impl = *collider->GetImpl();
        space_.Remove(*impl.object);
        space_.AddObject(*impl.object, impl.layer);
    }
}

Collider* PhysicsRegistry::ColliderOf(const btCollisionObject& object, int childIndex) {
    if (object.getUserIndex() == kColliderEntry) {
        return &static_cast<const Collider::Impl*>(object.getUserPointer())->owner;
    }
    if (object.getUserIndex() != kBodyEntry) return nullptr;
    const auto& solids = static_cast<const RigidBody::Impl*>(object.getUserPointer())->solids;
    // The child index is used directly as a position in solids, so that list and the compound's
    // children have to keep the same order. With an index outside the list, a body with one solid
    // still has a sure answer; with several the result is null.
    if (childIndex >= 0 && childIndex < static_cast<int>(solids.size())) return solids[childIndex];
    return solids.size() == 1 ? solids.front() : nullptr;
}

bool PhysicsRegistry::PairAllowed(const btCollisionObject& a, const btCollisionObject& b) {
    // Objects that carry neither entry mark are not the registry's to judge and are let through.
    if (!IsEntry(a) || !IsEntry(b)) return true;
    const PairSide first = Describe(a);
    const PairSide second = Describe(b);
    // Two static colliders both have a null body, which must not count as sharing one.
    if (first.body != nullptr && first.body == second.body) return false;
    if (first.object == second.object) return false;
    // Two trigger volumes meet only when one of them moves with a body.
    if (first.trigger && second.trigger) return first.body != nullptr || second.body != nullptr;
    // A kinematic body and a static solid give false, since neither is dynamic; a trigger and a
    // static solid give true.
    return first.trigger || second.trigger || first.dynamic || second.dynamic;
}

Vec3 PhysicsRegistry::StepVelocity(const Collider& collider) {
    const RigidBody* body = collider.GetImpl() ? collider.GetImpl()->body : nullptr;
    return body && body->GetImpl() ? body->GetImpl()->stepVelocity : Vec3();
}

}  // namespace Halbrook::PhysicsDetail
