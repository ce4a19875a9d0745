/*
 * Keeps one Bullet body in step with its object. Enter builds the Bullet body on first use and
 * loads pose, settings and stored velocity. Around a step, SyncSettings passes on changed fields,
 * FollowTransforms passes on moves made by code, ApplyForces turns gathered forces into velocity,
 * and ReadBack writes the stepped pose to the transform. Recorded transform versions tell moves by
 * code from the body's own writes, and the solids list must match the compound's children index by
 * index.
 */
#include "platform/physics/rigid_body_impl.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/physics/bullet_convert.h"
#include "platform/physics/bullet_space.h"
#include "platform/physics/collider_impl.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace Halbrook {

using PhysicsDetail::BulletSpace;
using PhysicsDetail::FromBullet;
using PhysicsDetail::Pose;
using PhysicsDetail::ToBullet;

namespace PhysicsDetail {

// The search starts at the object itself. A body that is not registered is passed over, so a
// collider below it goes to the next registered body further up, or to none.
RigidBody* NearestRegisteredBody(const GameObject& object) {
    for (const GameObject* current = &object; current; current = current->Parent()) {
        RigidBody* body = current->GetComponent<RigidBody>();
        if (body && body->GetImpl() && body->GetImpl()->registered) return body;
    }
    return nullptr;
}

bool StillUnderItsBody(Collider::Impl& collider, std::uint64_t bodyChanges) {
    const GameObject& object = collider.owner.GetGameObject();
    // The sum can stand for both counters as long as neither goes down: 7 + 3 gives 10, and a
    // change to either makes it 11.
    const std::uint64_t stamp = object.GetScene().ParentingVersion() + bodyChanges;
    if (collider.bodyCheckedAt == stamp) return true;
    // On a mismatch the old stamp stays, so the next call searches again instead of trusting a
    // stale answer.
    if (NearestRegisteredBody(object) != collider.body) return false;
    collider.bodyCheckedAt = stamp;
    return true;
}

float EffectiveMass(float mass) {
    constexpr float kLightest = 1e-7f;
    // NaN and infinity also end up at the smallest mass, since Bullet's inverse mass must stay
    // finite and above zero for a dynamic body.
    return std::isfinite(mass) && mass > kLightest ? mass : kLightest;
}

}  // namespace PhysicsDetail

namespace {

Pose ObjectPose(const GameObject& object) {
    const Transform& transform = object.GetTransform();
    return {transform.Position(), transform.Rotation()};
}

// velocity / (1 + drag * step): never reverses, and any drag of 0 or more is allowed.
Vec3 Damped(Vec3 velocity, float drag, float seconds) {
    return drag > 0.0f ? velocity / (1.0f + drag * seconds) : velocity;
}

}  // namespace

// Makes no Bullet objects: body and compound stay null until the first Enter, so the methods that
// use them need that call first.
RigidBody::Impl::Impl(RigidBody& rigidBody, PhysicsDetail::PhysicsRegistry& owningRegistry,
                      std::uint64_t entrySerial)
    : owner(rigidBody), registry(owningRegistry), serial(entrySerial) {}

// Defined here because the Bullet types are only declared in the header. Members go in reverse
// order, so the body is destroyed before the compound it points to.
RigidBody::Impl::~Impl() = default;

RigidBody::Impl::Settings RigidBody::Impl::Wanted() const {
    const bool freezeAll = owner.freezeRotation;
    Settings wanted;
    wanted.mass = PhysicsDetail::EffectiveMass(owner.mass);
    wanted.kinematic = owner.isKinematic;
    wanted.gravity = owner.useGravity;
    // A factor of 0 stops turning about that world axis; freezing only Y gives (1, 0, 1).
    wanted.angularFactor = {freezeAll || owner.freezeRotationX ? 0.0f : 1.0f,
                            freezeAll || owner.freezeRotationY ? 0.0f : 1.0f,
                            freezeAll || owner.freezeRotationZ ? 0.0f : 1.0f};
    wanted.friction = owner.friction;
    wanted.restitution = owner.restitution;
    wanted.layer = owner.GetGameObject().Layer();
    return wanted;
}

void RigidBody::Impl::Enter(BulletSpace& space) {
    if (!body) {
        compound = std::make_unique<btCompoundShape>();
        // The mass of 1 is a placeholder until Apply sets the real one. There is no motion state,
        // so poses are written to and read from the body directly.
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, compound.get());
        body = std::make_unique<btRigidBody>(info);
        body->setUserIndex(PhysicsDetail::kBodyEntry);
        body->setUserPointer(this);
    }
    const GameObject& object = owner.GetGameObject();
    const btTransform pose = ToBullet(ObjectPose(object));
    body->setWorldTransform(pose);
    // Without this, a body that enters again would keep the interpolation pose from its earlier
    // stay.
    body->setInterpolationWorldTransform(pose);
    version = object.GetTransform().Version();
    scale = object.GetTransform().LossyScale();
    // Tests the raw field, so a positive mass below 1e-7 is raised without a message.
    if (!std::isfinite(owner.mass) || owner.mass <= 0.0f) {
        Log::Error("RigidBody on '" + object.Name() + "' has mass " + std::to_string(owner.mass) +
                   "; it needs a mass above 0 and gets 1e-7");
    }
    applied = Wanted();
    Apply(space);
    body->clearForces();
    const bool dynamic = !applied.kinematic;
    // Needs the settings taken just above. A kinematic body starts at zero, and the stored
    // velocities are cleared in either case, so they cannot be used a second time.
    body->setLinearVelocity(ToBullet(dynamic ? owner.runtime_->velocity : Vec3()));
    body->setAngularVelocity(ToBullet(
        dynamic ? Vec3::Scale(owner.runtime_->angularVelocity, applied.angularFactor) : Vec3()));
    owner.runtime_->velocity = {};
    owner.runtime_->angularVelocity = {};
    space.AddBody(*body, applied.layer);
    inWorld = true;
}

// The Bullet body and its compound are kept for the next Enter. Forces gathered but not yet
// applied are dropped.
void RigidBody::Impl::Leave(BulletSpace& space) {
    space.Remove(*body);
    inWorld = false;
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    owner.runtime_->force = {};
    owner.runtime_->acceleration = {};
    stepVelocity = {};
}

void RigidBody::Impl::AddSolid(Collider& collider) {
    // Finds the first solid with a higher serial: with 2, 5 and 9 in the list, 7 goes before 9.
    // The compound is not touched here, so RebuildCompound must run before list and children are
    // matched by index again; the same holds after RemoveSolid.
    auto before = std::find_if(solids.begin(), solids.end(), [&collider](const Collider* other) {
        return other->GetImpl()->serial > collider.GetImpl()->serial;
    });
    solids.insert(before, &collider);
    collider.GetImpl()->placement = PhysicsDetail::Placement::Child;
    collider.GetImpl()->body = &owner;
    collider.GetImpl()->trigger = false;
}

void RigidBody::Impl::RemoveSolid(Collider& collider) {
    std::erase(solids, &collider);
    collider.GetImpl()->placement = PhysicsDetail::Placement::None;
    collider.GetImpl()->body = nullptr;
}

// The collider's pose as seen from the body: with an unrotated body at (1, 0, 0), a collider at
// (1, 2, 0) gets (0, 2, 0).
btTransform RigidBody::Impl::ChildPose(const Collider& collider) const {
    return ToBullet(ObjectPose(owner.GetGameObject())).inverse() *
           ToBullet(collider.GetImpl()->WorldPose());
}

void RigidBody::Impl::RebuildCompound(BulletSpace& space) {
    auto fresh = std::make_unique<btCompoundShape>(true, static_cast<int>(solids.size()));
    const unsigned long bodyVersion = owner.GetGameObject().GetTransform().Version();
    for (Collider* collider : solids) {
        Collider::Impl& impl = *collider->GetImpl();
        impl.RefreshShape();
        // Stores the difference between the two versions, so that a change counted equally on both
        // does not look like a move of the collider: 12 - 5 and 13 - 6 are both 7.
        impl.version = collider->GetGameObject().GetTransform().Version() - bodyVersion;
        fresh->addChildShape(ChildPose(*collider), impl.shape.get());
    }
    // The body must point to the new compound before the assignment below frees the old one.
    body->setCollisionShape(fresh.get());
    compound = std::move(fresh);
    // Inertia depends on the children, so it has to be worked out again.
    ApplyMass();
    if (inWorld) {
        space.ResetPairs(*body);
        space.UpdateAabb(*body);
    }
}

btVector3 RigidBody::Impl::Inertia(float mass) const {
    btVector3 inertia(0, 0, 0);
    const int children = compound->getNumChildShapes();
    // Without colliders there is no shape to measure. Zero would mean to Bullet that the body
    // cannot turn, so each axis gets a tenth of the mass, 0.2 for a mass of 2.
    if (children == 0) return btVector3(1, 1, 1) * (0.1f * mass);
    if (children > 1) {
        // Bullet estimates a compound's inertia from its bounding box, which is why a single child
        // is handled separately below.
        compound->calculateLocalInertia(mass, inertia);
        return inertia;
    }
    // One child: its own inertia, moved to the body's origin (parallel axes).
    compound->getChildShape(0)->calculateLocalInertia(mass, inertia);
    // With a mass of 2 and the child at (0, 3, 0), this adds 18 about X and Z and nothing about Y.
    const btVector3 d = compound->getChildTransform(0).getOrigin();
    return inertia + btVector3(d.y() * d.y() + d.z() * d.z(), d.x() * d.x() + d.z() * d.z(),
                               d.x() * d.x() + d.y() * d.y()) *
                         mass;
}

void RigidBody::Impl::ApplyMass() {
    if (applied.kinematic) {
        body->setMassProps(0.0f, btVector3(0, 0, 0));
    } else {
        body->setMassProps(applied.mass, Inertia(applied.mass));
    }
    // setMassProps changes only the local inertia; this carries it over to the world-space tensor.
    body->updateInertiaTensor();
}

// Pushes all of `applied` to Bullet, so the caller must fill that first. ApplyMass leads because
// Bullet turns gravity into a force using the mass it has at that moment.
void RigidBody::Impl::Apply(BulletSpace& space) {
    ApplyMass();
    int flags = body->getCollisionFlags();
    flags = applied.kinematic ? flags | btCollisionObject::CF_KINEMATIC_OBJECT
                              : flags & ~btCollisionObject::CF_KINEMATIC_OBJECT;
    body->setCollisionFlags(flags);
    // Without the flag, Bullet would give the body the world's gravity when it is added.
    body->setFlags(applied.gravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
    body->setGravity(applied.gravity && !applied.kinematic ? ToBullet(space.Gravity())
                                                           : btVector3(0, 0, 0));
    body->setAngularFactor(ToBullet(applied.angularFactor));
    body->setFriction(applied.friction);
    body->setRestitution(applied.restitution);
    // Drag is ours (Bullet clamps its damping to 1 per second).
    body->setDamping(0.0f, 0.0f);
    // The body never falls asleep, so it keeps reacting without being woken.
    body->forceActivationState(DISABLE_DEACTIVATION);
}

void RigidBody::Impl::SyncSettings(BulletSpace& space) {
    const Settings wanted = Wanted();
    if (wanted == applied) return;
    const bool becomesKinematic = wanted.kinematic && !applied.kinematic;
    const bool becomesDynamic = !wanted.kinematic && applied.kinematic;
    // Bullet sorts a body by kind and collision filter when it is added, so these changes need it
    // taken out before Apply and put back afterwards. Other settings can change in place.
    const bool readd = becomesKinematic || becomesDynamic || wanted.layer != applied.layer;
    if (readd) space.Remove(*body);
    applied = wanted;
    Apply(space);
    if (becomesKinematic) {
        // Discards velocities stored earlier, so they do not come back when the body turns dynamic
        // again.
        owner.runtime_->velocity = {};
        owner.runtime_->angularVelocity = {};
    }
    if (becomesDynamic) {
        // While kinematic, the body kept an older pose as its interpolation start; a dynamic one
        // must start from where it is now.
        body->setInterpolationWorldTransform(body->getWorldTransform());
        body->setLinearVelocity(ToBullet(owner.runtime_->velocity));
        body->setAngularVelocity(ToBullet(owner.runtime_->angularVelocity));
        owner.runtime_->velocity = {};
        owner.runtime_->angularVelocity = {};
    }
    if (readd) space.AddBody(*body, applied.layer);
}

void RigidBody::Impl::FollowTransforms(BulletSpace& space, std::uint64_t bodyChanges,
                                       std::vector<Collider*>& misplaced) {
    const Transform& transform = owner.GetGameObject().GetTransform();
    const unsigned long now = transform.Version();
    const bool moved = now != version;
    bool rescaled = false;
    if (moved) {
        version = now;
        const btTransform pose = ToBullet(ObjectPose(owner.GetGameObject()));
        body->setWorldTransform(pose);
        // A kinematic body keeps the pose of the last step as its interpolation start, so that
        // Bullet gives it the velocity of the move and it carries what it touches; a dynamic
        // body moved by code is teleported.
        if (!applied.kinematic) body->setInterpolationWorldTransform(pose);
        const Vec3 lossyScale = transform.LossyScale();
        // Scale affects collider shapes and offsets, yet the relative versions may not show it, so
        // a change makes the loop check every solid.
        rescaled = !(lossyScale == scale);
        scale = lossyScale;
    }
    bool reshaped = false;
    bool childMoved = false;
    for (std::size_t i = 0; i < solids.size(); ++i) {
        Collider& collider = *solids[i];
        Collider::Impl& impl = *collider.GetImpl();
        const unsigned long relative = collider.GetGameObject().GetTransform().Version() - now;
        // A solid switched to a trigger no longer belongs in the compound. It is reported on each
        // call until the caller removes it.
        if (collider.isTrigger) {
            misplaced.push_back(&collider);
            continue;
        }
        if (relative == impl.version && !rescaled) continue;
        // Recorded before the checks below, so a collider reported as misplaced may be skipped
        // next time; the caller has to deal with it now.
        impl.version = relative;
        if (!PhysicsDetail::StillUnderItsBody(impl, bodyChanges)) {
            misplaced.push_back(&collider);
        } else if (impl.ShapeOutdated()) {
            reshaped = true;
        } else {
            // Index i is valid only while solids and children are in the same order. A move within
            // the same body needs no new shape, just a new child pose.
            compound->updateChildTransform(static_cast<int>(i), ChildPose(collider), true);
            childMoved = true;
        }
    }
    // A rebuild sets every child's pose and the bounds, so it covers the other cases too.
    if (reshaped) {
        RebuildCompound(space);
    } else if (childMoved || moved) {
        space.UpdateAabb(*body);
    }
}

void RigidBody::Impl::ApplyForces(float seconds) {
    if (applied.kinematic) {
        owner.runtime_->force = {};
        owner.runtime_->acceleration = {};
        return;
    }
    Vec3 velocity = LinearVelocity();
    // A force of 10 on a mass of 2 plus an acceleration of 1 over 0.02 s adds 0.12. Gravity is not
    // included: Bullet adds it during the step, after this damping.
    velocity += (owner.runtime_->force / applied.mass + owner.runtime_->acceleration) * seconds;
    owner.runtime_->force = {};
    owner.runtime_->acceleration = {};
    // Drag is read straight from the owner, as it is not part of Settings; a new value counts from
    // the next call.
    velocity = Damped(velocity, owner.drag, seconds);
    const Vec3 angular =
        Damped(Vec3::Scale(AngularVelocity(), applied.angularFactor), owner.angularDrag, seconds);
    body->setLinearVelocity(ToBullet(velocity));
    body->setAngularVelocity(ToBullet(angular));
    // Kept from before the step, since contacts may change the body's own velocity during it.
    stepVelocity = velocity;
}

void RigidBody::Impl::ReadBack() {
    if (applied.kinematic) {
        // The transform leads for a kinematic body, so no pose is written back; only the velocity
        // Bullet derived from the move is kept.
        stepVelocity = LinearVelocity();
        return;
    }
    const Pose pose = PhysicsDetail::PoseFromBullet(body->getWorldTransform());
    Transform& transform = owner.GetGameObject().GetTransform();
    transform.SetPositionAndRotation(pose.position, pose.rotation);
    // Marks this write as already seen. Otherwise FollowTransforms would take it for a move by
    // code and teleport the body.
    version = transform.Version();
}

Vec3 RigidBody::Impl::LinearVelocity() const {
    return FromBullet(body->getLinearVelocity());
}

void RigidBody::Impl::SetLinearVelocity(Vec3 velocity) {
    body->setLinearVelocity(ToBullet(velocity));
    body->activate(true);
}

Vec3 RigidBody::Impl::AngularVelocity() const {
    return FromBullet(body->getAngularVelocity());
}

void RigidBody::Impl::SetAngularVelocity(Vec3 velocity) {
    // Bullet does not apply the angular factor to a velocity set directly, so spin about frozen
    // axes is removed here.
    body->setAngularVelocity(ToBullet(Vec3::Scale(velocity, applied.angularFactor)));
    body->activate(true);
}

}  // namespace Halbrook
