/*
 * Builds a collider's Bullet shape and keeps its standalone collision object in line with the game
 * object. Entering records the trigger flag, layer, body and transform version; later checks
 * compare the live values with these. A move is followed in place, while a new flag or layer means
 * leaving and entering again. The collision object points at the shape without owning it, so a
 * rebuilt shape must be handed over at once.
 */
#include "platform/physics/collider_impl.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/log.h"
#include "platform/physics/bullet_space.h"
#include "platform/scene/game_object.h"

namespace Halbrook {
namespace {

using PhysicsDetail::BulletSpace;
using PhysicsDetail::Placement;
using PhysicsDetail::Pose;

// In metres: the 1 mm of the error message below.
constexpr float kSmallestSize = 0.001f;

// Zero, negative, infinite and NaN values all become the smallest size. The flag is only ever set,
// so one flag can gather the result of several calls.
float Positive(float value, bool& wasBad) {
    if (std::isfinite(value) && value > 0.0f) return value;
    wasBad = true;
    return kSmallestSize;
}

// Sizes of zero or less (a zero scale, a negative radius) would break Bullet's shapes.
ColliderShape Sanitized(ColliderShape shape, const Collider& collider) {
    bool wasBad = false;
    if (shape.kind == ColliderShape::Kind::Box) {
        shape.halfExtents = {Positive(shape.halfExtents.x, wasBad),
                             Positive(shape.halfExtents.y, wasBad),
                             Positive(shape.halfExtents.z, wasBad)};
    } else {
        shape.radius = Positive(shape.radius, wasBad);
    }
    if (shape.kind == ColliderShape::Kind::Capsule) {
        // Uses the radius already corrected above. Radius 1.5 with height 2 becomes height 3, a
        // capsule with no straight part; without this MakeShape() would pass Bullet a negative
        // length. It is not reported as an error.
        shape.height = std::max(Positive(shape.height, wasBad), 2.0f * shape.radius);
    }
    if (wasBad) {
        Log::Error(std::string(collider.TypeName()) + " on '" + collider.GetGameObject().Name() +
                   "' has a size of 0 or less (or its object's scale is 0); it is made 1 mm");
    }
    return shape;
}

std::unique_ptr<btCollisionShape> MakeShape(const ColliderShape& shape) {
    switch (shape.kind) {
        case ColliderShape::Kind::Box:
            return std::make_unique<btBoxShape>(PhysicsDetail::ToBullet(shape.halfExtents));
        case ColliderShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(shape.radius);
        case ColliderShape::Kind::Capsule:
            // Bullet's capsule height leaves out the caps: radius 0.5 and height 2 give a straight
            // part of 1.
            return std::make_unique<btCapsuleShape>(shape.radius,
                                                    shape.height - 2.0f * shape.radius);
    }
    return nullptr;
}

}  // namespace

Collider::Impl::Impl(Collider& collider, PhysicsDetail::PhysicsRegistry& owningRegistry,
                     std::uint64_t entrySerial)
    : owner(collider), registry(owningRegistry), serial(entrySerial) {}

Collider::Impl::~Impl() = default;

Pose Collider::Impl::WorldPose() const {
    const Transform& transform = owner.GetGameObject().GetTransform();
    const Quat rotation = transform.Rotation();
    // The centre is scaled, then rotated, then moved: centre (1, 0, 0) at scale 2, unrotated at
    // (5, 0, 0), lands at (7, 0, 0).
    return {transform.Position() + rotation * Vec3::Scale(transform.LossyScale(), owner.center),
            rotation};
}

bool Collider::Impl::ShapeOutdated() const {
    return !shape ||
           !(owner.ShapeAt(owner.GetGameObject().GetTransform().LossyScale()) == builtShape);
}

bool Collider::Impl::RefreshShape() {
    if (!ShapeOutdated()) return false;
    // Kept as asked for, before correction. The corrected shape would differ from ShapeAt() at
    // every check, so a bad size would be rebuilt and logged each time.
    builtShape = owner.ShapeAt(owner.GetGameObject().GetTransform().LossyScale());
    shape = MakeShape(Sanitized(builtShape, owner));
    return true;
}

void Collider::Impl::EnterStandalone(BulletSpace& space, RigidBody* attachedBody) {
    RefreshShape();
    // The object is made once and used again on later entries, so what can change between them is
    // set below this block.
    if (!object) {
        object = std::make_unique<btCollisionObject>();
        object->setUserIndex(PhysicsDetail::kColliderEntry);
        object->setUserPointer(this);
        // Bullet multiplies the two sides' values; a static side of 1 leaves the body's own.
        object->setFriction(1.0f);
        object->setRestitution(1.0f);
    }
    trigger = owner.isTrigger;
    layer = owner.GetGameObject().Layer();
    body = attachedBody;
    int flags = btCollisionObject::CF_STATIC_OBJECT;
    // Bullet still finds a trigger's contacts but does not push anything apart. The flags are
    // built from scratch, so a collider that stopped being a trigger becomes solid again.
    if (trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object->setCollisionFlags(flags);
    object->setCollisionShape(shape.get());
    const btTransform pose = PhysicsDetail::ToBullet(WorldPose());
    // The shape and pose must be in place before AddObject(), which computes the bounds from them.
    object->setWorldTransform(pose);
    object->setInterpolationWorldTransform(pose);
    version = owner.GetGameObject().GetTransform().Version();
    space.AddObject(*object, layer);
    placement = Placement::Standalone;
}

void Collider::Impl::LeaveStandalone(BulletSpace& space) {
    // Call this only while standalone, as the object is used unchecked. Object and shape stay for
    // the next entry.
    space.Remove(*object);
    placement = Placement::None;
    body = nullptr;
}

bool Collider::Impl::Moved() const {
    return owner.GetGameObject().GetTransform().Version() != version;
}

bool Collider::Impl::NeedsPlacingAgain() const {
    return owner.isTrigger != trigger || owner.GetGameObject().Layer() != layer;
}

void Collider::Impl::FollowTransform(BulletSpace& space) {
    version = owner.GetGameObject().GetTransform().Version();
    // The old shape is already freed when this returns true, so the object gets the new one before
    // the space touches it.
    if (RefreshShape()) {
        object->setCollisionShape(shape.get());
        space.ResetPairs(*object);
    }
    const btTransform pose = PhysicsDetail::ToBullet(WorldPose());
    object->setWorldTransform(pose);
    object->setInterpolationWorldTransform(pose);
    // Comes last, since the bounds are computed from the new shape and pose; it also wakes the
    // object for the next step.
    space.UpdateAabb(*object);
}

}  // namespace Halbrook
