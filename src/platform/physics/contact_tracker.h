// Which pairs of colliders touch, step after step, and what changed: trigger enters and leaves,
// collision enters. A pair touches when the narrowphase of the step found a contact point at a
// distance of 0 or less (Bullet keeps points a little apart too, and its pair cache only knows
// that bounding boxes overlap). Pairs are keyed by the colliders' serials, so the reports come
// in the same order whatever the memory layout.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/physics/collision.h"

namespace Halbrook::PhysicsDetail {

class BulletSpace;

struct ContactEvent {
    enum class Kind { TriggerExit, TriggerEnter, CollisionEnter };

    Kind kind = Kind::TriggerEnter;
    Collider* a = nullptr;  // the collider with the lower serial
    Collider* b = nullptr;
    std::uint32_t incarnationA = 0;
    std::uint32_t incarnationB = 0;
    Vec3 velocityA;
    Vec3 velocityB;
    std::vector<ContactPoint> contacts;  // as a meets b: normals from b towards a
};

class ContactTracker {
  public:
    // Reads the step that just ran; exits first, then enters, each in key order.
    std::vector<ContactEvent> Update(const BulletSpace& space);
    // Drops every pair of the collider without a report.
    void Forget(std::uint64_t serial);

  private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    struct Touch {
        Collider* a;
        Collider* b;
        bool trigger;
    };

    std::map<Key, Touch> touching_;
};

}  // namespace Halbrook::PhysicsDetail
