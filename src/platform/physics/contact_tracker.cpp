#include "platform/physics/contact_tracker.h"

#include <btBulletCollisionCommon.h>

#include "platform/physics/bullet_convert.h"
#include "platform/physics/bullet_space.h"
#include "platform/physics/collider_impl.h"
#include "platform/physics/physics_registry.h"

namespace Halbrook::PhysicsDetail {
namespace {

std::uint64_t Serial(const Collider& collider) {
    return collider.GetImpl()->serial;
}

ContactEvent MakeEvent(ContactEvent::Kind kind, Collider& a, Collider& b,
                       std::vector<ContactPoint> contacts) {
    ContactEvent event;
    event.kind = kind;
    event.a = &a;
    event.b = &b;
    event.incarnationA = a.GetImpl()->incarnation;
    event.incarnationB = b.GetImpl()->incarnation;
    event.velocityA = PhysicsRegistry::StepVelocity(a);
    event.velocityB = PhysicsRegistry::StepVelocity(b);
    event.contacts = std::move(contacts);
    return event;
}

}  // namespace

std::vector<ContactEvent> ContactTracker::Update(const BulletSpace& space) {
    std::map<Key, Touch> now;
    std::map<Key, std::vector<ContactPoint>> meeting;
    for (int i = 0; i < space.ManifoldCount(); ++i) {
        const btPersistentManifold& manifold = space.Manifold(i);
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            if (point.getDistance() > 0.0f) continue;
            Collider* first = PhysicsRegistry::ColliderOf(*manifold.getBody0(), point.m_index0);
            Collider* second = PhysicsRegistry::ColliderOf(*manifold.getBody1(), point.m_index1);
            if (first == nullptr || second == nullptr || first == second) continue;
            Vec3 normal = FromBullet(point.m_normalWorldOnB);  // from body 1 towards body 0
            if (Serial(*first) > Serial(*second)) {
                std::swap(first, second);
                normal = -normal;
            }
            const Key key{Serial(*first), Serial(*second)};
            const bool trigger = first->GetImpl()->trigger || second->GetImpl()->trigger;
            now.try_emplace(key, Touch{first, second, trigger});
            if (!trigger && !touching_.contains(key)) {
                const Vec3 middle = (FromBullet(point.getPositionWorldOnA()) +
                                     FromBullet(point.getPositionWorldOnB())) *
                                    0.5f;
                meeting[key].push_back({middle, normal, point.getDistance()});
            }
        }
    }
    std::vector<ContactEvent> events;
    for (const auto& [key, touch] : touching_) {
        if (touch.trigger && !now.contains(key)) {
            events.push_back(MakeEvent(ContactEvent::Kind::TriggerExit, *touch.a, *touch.b, {}));
        }
    }
    for (const auto& [key, touch] : now) {
        if (touching_.contains(key)) continue;
        const auto kind =
            touch.trigger ? ContactEvent::Kind::TriggerEnter : ContactEvent::Kind::CollisionEnter;
        events.push_back(MakeEvent(kind, *touch.a, *touch.b, std::move(meeting[key])));
    }
    touching_ = std::move(now);
    return events;
}

void ContactTracker::Forget(std::uint64_t serial) {
    std::erase_if(touching_, [serial](const auto& entry) {
        return entry.first.first == serial || entry.first.second == serial;
    });
}

}  // namespace Halbrook::PhysicsDetail
