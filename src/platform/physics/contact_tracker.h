// Which pairs of colliders touch, step after step, and what changed: trigger enters and leaves,
// collision enters. A pair touches when the narrowphase of the step found a contact point at a
// distance of 0 or less (Bullet keeps points a little apart too, and its pair cache only knows
// that bounding boxes overlap). Pairs are keyed by the colliders' serials, so the reports come
// in the same order whatever the memory layout. Its lists are kept from step to step, so a step
// whose pairs fit in what earlier steps used allocates nothing.
#pragma once

#include <cstdint>
#include <span>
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
    // As a meets b: normals from b towards a. Valid until the tracker's next Update.
    std::span<const ContactPoint> contacts;
};

class ContactTracker {
  public:
    // Room for the contacts of a busy step from the start, so that a run does not allocate
    // when its first crowded step comes.
    ContactTracker();
    // Reads the step that just ran; exits first, then enters, each in key order. The events
    // (and their contacts) stay valid until the next Update.
    const std::vector<ContactEvent>& Update(const BulletSpace& space);
    // Drops every pair of the collider without a report.
    void Forget(std::uint64_t serial);

  private:
    using Key = std::pair<std::uint64_t, std::uint64_t>;
    struct Touch {
        Key key;
        Collider* a;
        Collider* b;
        bool trigger;
    };
    // A contact point of a pair that begins to collide, in the order the narrowphase found it.
    struct Meeting {
        Key key;
        int order;
        ContactPoint point;
    };

    bool WasTouching(const Key& key) const;
    void CollectTouches(const BulletSpace& space);
    void ListEvents();

    // Sorted by key, one entry a pair.
    std::vector<Touch> touching_;
    std::vector<Touch> now_;
    // Sorted by key, then order.
    std::vector<Meeting> meetings_;
    std::vector<ContactPoint> points_;
    std::vector<ContactEvent> events_;
};

}  // namespace Halbrook::PhysicsDetail
