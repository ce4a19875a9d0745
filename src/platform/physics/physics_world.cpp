/*
 * Runs one scene's physics by ordering the calls between the parts held in Impl. Step goes from
 * the registry through Bullet and back, then from the tracker to the reporter. Queries sync first
 * too, so they see what code moved since the last step. A layer change goes to the table and then,
 * if it made a difference, to the objects already in the world.
 */
#include "platform/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/physics/bullet_space.h"
#include "platform/physics/collider_impl.h"
#include "platform/physics/contact_reporter.h"
#include "platform/physics/contact_tracker.h"
#include "platform/physics/layer_table.h"
#include "platform/physics/physics_registry.h"

namespace Halbrook {

// The order of the members matters: space is built from layers, and registry from space and
// tracker, so each must come after what it uses. They are destroyed in reverse.
struct PhysicsWorld::Impl {
    PhysicsDetail::LayerTable layers;
    PhysicsDetail::BulletSpace space{layers, &PhysicsDetail::PhysicsRegistry::PairAllowed};
    PhysicsDetail::ContactTracker tracker;
    PhysicsDetail::PhysicsRegistry registry{space, tracker};
    PhysicsDetail::ContactReporter reporter;
    std::vector<Collider*> overlapping;
};

PhysicsWorld& PhysicsWorld::Of(const Scene& scene) {
    PhysicsWorld* world = scene.FindAttachment<PhysicsWorld>();
    if (world == nullptr)
        throw std::logic_error("scene " + std::to_string(scene.Index()) + " has no physics world");
    return *world;
}

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {
    impl_->overlapping.reserve(16);
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsDetail::PhysicsRegistry& PhysicsWorld::Registry() {
    return impl_->registry;
}

void PhysicsWorld::Step(float fixedDeltaTime) {
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(fixedDeltaTime > 0.0f)) return;
    impl_->registry.Sync();
    impl_->registry.ApplyForces(fixedDeltaTime);
    impl_->space.Step(fixedDeltaTime);
    // Comes before the reports, so that callbacks find the bodies as the step left them.
    impl_->registry.ReadBack();
    // Gathered first and delivered after, so that callbacks never run inside Bullet.
    impl_->reporter.Deliver(impl_->tracker.Update(impl_->space));
}

const std::vector<Collider*>& PhysicsWorld::OverlapSphere(Vec3 center, float radius,
                                                          std::uint32_t layerMask,
                                                          bool includeTriggers) {
    // NaN fails the first comparison, while infinity passes it and needs the second test.
    if (!(radius > 0.0f) || !std::isfinite(radius)) {
        throw std::invalid_argument("OverlapSphere needs a radius above 0, not " +
                                    std::to_string(radius));
    }
    impl_->registry.Sync();
    std::vector<Collider*>& found = impl_->overlapping;
    found.clear();
    for (const PhysicsDetail::ShapeHit& hit :
         impl_->space.TouchingSphere(center, radius, layerMask)) {
        Collider* collider =
            PhysicsDetail::PhysicsRegistry::ColliderOf(*hit.object, hit.childIndex);
        if (collider == nullptr || (collider->GetImpl()->trigger && !includeTriggers)) continue;
        found.push_back(collider);
    }
    // A collider can be hit more than once. Sorting brings the repeats together, which unique
    // needs: serials 5, 2, 5 end as 2, 5.
    std::sort(found.begin(), found.end(), [](const Collider* a, const Collider* b) {
        return a->GetImpl()->serial < b->GetImpl()->serial;
    });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    // Reading the old value also throws for a bad layer before anything changes. Refilter goes
    // through every object, so it is left out when the setting stays the same.
    const bool before = impl_->layers.Collide(a, b);
    impl_->layers.SetCollide(a, b, collide);
    if (before != collide) impl_->registry.Refilter();
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    return impl_->layers.Collide(a, b);
}

Vec3 PhysicsWorld::Gravity() const {
    return impl_->space.Gravity();
}

void PhysicsWorld::SetGravity(Vec3 gravity) {
    impl_->space.SetGravity(gravity);
}

}  // namespace Halbrook
