/*
 * Compares the pairs that touch in the step that just ran with those of the step before and turns
 * the differences into events. CollectTouches reads the manifolds into now_ and meetings_,
 * ListEvents compares the sorted lists, and Update then swaps, so that now_ becomes the reference
 * for the next call. The swap has to come last, since WasTouching looks in touching_ during both
 * passes. Events hold spans into points_, which therefore must not be refilled while they are in
 * use.
 */
#include "platform/physics/contact_tracker.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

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
                       std::span<const ContactPoint> contacts) {
    ContactEvent event;
    event.kind = kind;
    event.a = &a;
    event.b = &b;
    // Noted now, so that at delivery the reporter can tell whether either collider has been
    // registered again.
    event.incarnationA = a.GetImpl()->incarnation;
    event.incarnationB = b.GetImpl()->incarnation;
    event.velocityA = PhysicsRegistry::StepVelocity(a);
    event.velocityB = PhysicsRegistry::StepVelocity(b);
    event.contacts = contacts;
    return event;
}

// Lets lower_bound compare an entry with a bare key. Keys compare by first serial, then by second,
// so (2, 9) comes before (3, 1).
template <class Entry>
bool KeyBefore(const Entry& entry, const std::pair<std::uint64_t, std::uint64_t>& key) {
    return entry.key < key;
}

}  // namespace

ContactTracker::ContactTracker() {
    constexpr std::size_t kBusyStep = 64;
    touching_.reserve(kBusyStep);
    now_.reserve(kBusyStep);
    meetings_.reserve(kBusyStep);
    points_.reserve(kBusyStep);
    events_.reserve(kBusyStep);
}

bool ContactTracker::WasTouching(const Key& key) const {
    const auto found = std::lower_bound(touching_.begin(), touching_.end(), key, KeyBefore<Touch>);
    return found != touching_.end() && found->key == key;
}

void ContactTracker::CollectTouches(const BulletSpace& space) {
    now_.clear();
    meetings_.clear();
    for (int i = 0; i < space.ManifoldCount(); ++i) {
        const btPersistentManifold& manifold = space.Manifold(i);
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            if (point.getDistance() > 0.0f) continue;
            // The point's index picks the child of a compound, so one manifold between two bodies
            // can yield several pairs of colliders.
            Collider* first = PhysicsRegistry::ColliderOf(*manifold.getBody0(), point.m_index0);
            Collider* second = PhysicsRegistry::ColliderOf(*manifold.getBody1(), point.m_index1);
            if (first == nullptr || second == nullptr || first == second) continue;
            Vec3 normal = FromBullet(point.m_normalWorldOnB);  // from body 1 towards body 0
            // The lower serial goes first, so a pair has one key whichever way round Bullet holds
            // it: serials 7 and 3 give (3, 7). The normal turns with the swap, to keep pointing
            // from the second collider towards the first.
            if (Serial(*first) > Serial(*second)) {
                std::swap(first, second);
                normal = -normal;
            }
            const Key key{Serial(*first), Serial(*second)};
            const bool trigger = first->GetImpl()->trigger || second->GetImpl()->trigger;
            now_.push_back({key, first, second, trigger});
            // Trigger events carry no points and a pair that touched before gets no enter, so
            // points are kept for new solid pairs only.
            if (!trigger && !WasTouching(key)) {
                const Vec3 middle = (FromBullet(point.getPositionWorldOnA()) +
                                     FromBullet(point.getPositionWorldOnB())) *
                                    0.5f;
                const int order = static_cast<int>(meetings_.size());
                meetings_.push_back({key, order, {middle, normal, point.getDistance()}});
            }
        }
    }
    // Every entry of a pair names the same colliders: keep one.
    std::sort(now_.begin(), now_.end(),
              [](const Touch& x, const Touch& y) { return x.key < y.key; });
    now_.erase(std::unique(now_.begin(), now_.end(),
                           [](const Touch& x, const Touch& y) { return x.key == y.key; }),
               now_.end());
    // std::sort may reorder equal keys, so the order number keeps a pair's points as they were
    // found.
    std::sort(meetings_.begin(), meetings_.end(), [](const Meeting& x, const Meeting& y) {
        return x.key != y.key ? x.key < y.key : x.order < y.order;
    });
}

void ContactTracker::ListEvents() {
    events_.clear();
    points_.clear();
    // The points are all in before any event looks at them: the list does not move after.
    for (const Meeting& meeting : meetings_)
        points_.push_back(meeting.point);
    // Both lists are sorted by key, so each search can go on from where the last one ended.
    auto touchNow = now_.begin();
    for (const Touch& touch : touching_) {
        touchNow = std::lower_bound(touchNow, now_.end(), touch.key, KeyBefore<Touch>);
        const bool stillTouching = touchNow != now_.end() && touchNow->key == touch.key;
        // A solid pair that parts is dropped without an event; there is no kind for it.
        if (touch.trigger && !stillTouching) {
            events_.push_back(MakeEvent(ContactEvent::Kind::TriggerExit, *touch.a, *touch.b, {}));
        }
    }
    auto meeting = meetings_.begin();
    for (const Touch& touch : now_) {
        if (WasTouching(touch.key)) continue;
        // A pair's points form one run in meetings_, and points_ has the same order, so the run's
        // place serves for the span: a run from index 4 to 6 gives first 4 and count 3. A trigger
        // pair has no run and gets an empty span.
        meeting = std::lower_bound(meeting, meetings_.end(), touch.key, KeyBefore<Meeting>);
        const auto first = static_cast<std::size_t>(meeting - meetings_.begin());
        while (meeting != meetings_.end() && meeting->key == touch.key)
            ++meeting;
        const auto count = static_cast<std::size_t>(meeting - meetings_.begin()) - first;
        const auto kind =
            touch.trigger ? ContactEvent::Kind::TriggerEnter : ContactEvent::Kind::CollisionEnter;
        events_.push_back(MakeEvent(kind, *touch.a, *touch.b,
                                    std::span<const ContactPoint>(points_).subspan(first, count)));
    }
}

const std::vector<ContactEvent>& ContactTracker::Update(const BulletSpace& space) {
    CollectTouches(space);
    ListEvents();
    // The old list becomes now_, which the next call clears and fills again within the capacity it
    // has.
    std::swap(touching_, now_);
    return events_;
}

// The serial may be on either side of a key. Erasing keeps the rest in order, as the binary
// searches need. A collider that comes back while still touching is reported as a new enter.
void ContactTracker::Forget(std::uint64_t serial) {
    std::erase_if(touching_, [serial](const Touch& touch) {
        return touch.key.first == serial || touch.key.second == serial;
    });
}

}  // namespace Halbrook::PhysicsDetail
