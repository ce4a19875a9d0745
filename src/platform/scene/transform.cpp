/*
 * Local values are the only state that is set; world values are derived from them on demand. A
 * local setter stores its value and calls Touch, and a world setter first converts into the
 * parent's space and then goes through the local setter. Each world reader goes through
 * CurrentWorld, which refreshes the parents before the object itself.
 */
#include "platform/scene/transform.h"

#include <algorithm>

#include "platform/scene/game_object.h"

namespace Halbrook {
namespace {

// An axis with zero scale yields 0 instead of infinity or NaN, so a flattened parent still gives a
// finite local point.
Vec3 SafeDivide(Vec3 v, Vec3 by) {
    auto divide = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {divide(v.x, by.x), divide(v.y, by.y), divide(v.z, by.z)};
}

}  // namespace

void Transform::Touch() {
    ++version_;
    changedAt_ = ++clock_;
}

std::uint64_t Transform::ChainChangedAt() const {
    std::uint64_t newest = changedAt_;
    for (const GameObject* above = owner_->Parent(); above; above = above->Parent())
        newest = std::max(newest, above->GetTransform().changedAt_);
    return newest;
}

const Transform::World& Transform::CurrentWorld() const {
    // Example: values kept at stamp 9 survive a change to an unrelated object at 10, but a
    // parent's change at 11 makes them stale.
    if (world_.stamp >= ChainChangedAt()) return world_;
    const GameObject* parent = owner_->Parent();
    if (parent == nullptr) {
        world_.position = localPosition_;
        world_.rotation = localRotation_;
        world_.scale = localScale_;
    } else {
        // The recursion brings the whole chain above up to date before its values are used.
        const World& above = parent->GetTransform().CurrentWorld();
        // Scale, then rotate, then shift: under an unrotated parent at x = 10 with scale 2, local
        // x = 1 lands at 12.
        world_.position =
            above.position + above.rotation * Vec3::Scale(above.scale, localPosition_);
        world_.rotation = above.rotation * localRotation_;
        world_.scale = Vec3::Scale(above.scale, localScale_);
    }
    // No stamp in the chain can exceed the clock now, so the values hold until a later Touch.
    world_.stamp = clock_;
    return world_;
}

void Transform::SetLocalPosition(Vec3 position) {
    localPosition_ = position;
    Touch();
}

void Transform::SetLocalRotation(Quat rotation) {
    localRotation_ = rotation.Normalized();
    Touch();
}

void Transform::SetLocalScale(Vec3 scale) {
    localScale_ = scale;
    Touch();
}

Vec3 Transform::Position() const {
    return CurrentWorld().position;
}

Quat Transform::Rotation() const {
    return CurrentWorld().rotation;
}

Vec3 Transform::LossyScale() const {
    return CurrentWorld().scale;
}

void Transform::SetPosition(Vec3 position) {
    const GameObject* parent = owner_->Parent();
    SetLocalPosition(parent ? parent->GetTransform().InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    const GameObject* parent = owner_->Parent();
    // World rotation is parent times local, so the parent's inverse goes on the left.
    SetLocalRotation(parent ? parent->GetTransform().Rotation().Inverse() * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 Transform::TransformPoint(Vec3 local) const {
    return Position() + Rotation() * Vec3::Scale(LossyScale(), local);
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // Undoes TransformPoint's steps in reverse order; an axis with zero scale comes back as 0.
    return SafeDivide(Rotation().Inverse() * (world - Position()), LossyScale());
}

unsigned long Transform::Version() const {
    const GameObject* parent = owner_->Parent();
    // A sum of counters along the chain, so two readings compare only while the parents stay the
    // same.
    return version_ + (parent ? parent->GetTransform().Version() : 0);
}

void Transform::CopyLocalFrom(const Transform& other) {
    localPosition_ = other.localPosition_;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
    Touch();
}

}  // namespace Halbrook
