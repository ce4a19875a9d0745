// An object's place: local position, rotation and scale relative to its parent, and the world
// values derived from them. The world values are worked out once and kept until this object or
// one above it changes: every change takes a new stamp from one clock shared by all transforms,
// and the kept values are good while no stamp up the chain is newer than theirs.
#pragma once

#include <cstdint>

#include "platform/core/quat.h"
#include "platform/core/vec3.h"

namespace Halbrook {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner), changedAt_(++clock_) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Vec3 LocalPosition() const { return localPosition_; }
    Quat LocalRotation() const { return localRotation_; }
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const;
    Quat Rotation() const;
    Vec3 LossyScale() const;
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPositionAndRotation(Vec3 position, Quat rotation);

    // The object's own axes in world space.
    Vec3 Right() const { return Rotation().Right(); }
    Vec3 Up() const { return Rotation().Up(); }
    Vec3 Forward() const { return Rotation().Forward(); }

    // A point given in this object's space, in world space (scale included), and back.
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    // Grows whenever this object's or any parent's transform changes.
    unsigned long Version() const;

    void CopyLocalFrom(const Transform& other);

  private:
    friend class GameObject;
    void Touch();

    struct World {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        std::uint64_t stamp = 0;  // older than every change: nothing is kept at first
    };
    // The newest change stamp of this object and the ones above it.
    std::uint64_t ChainChangedAt() const;
    const World& CurrentWorld() const;

    inline static std::uint64_t clock_ = 0;

    GameObject* owner_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_ = Vec3::One();
    unsigned long version_ = 0;
    std::uint64_t changedAt_;
    mutable World world_;
};

}  // namespace Halbrook
