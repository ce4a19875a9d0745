// The physics world of one scene (Bullet inside): the scene's colliders and rigid bodies, the
// layers that meet, contact reports and overlap queries.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/vec3.h"
#include "platform/scene/scene.h"

namespace Halbrook {

class Collider;
class RigidBody;

namespace PhysicsDetail {
class PhysicsRegistry;
}

class PhysicsWorld final : public Scene::Attachment {
  public:
    static constexpr std::uint32_t kAllLayers = 0xffffffffu;

    PhysicsWorld();
    ~PhysicsWorld() override;
    // The world of a scene; throws std::logic_error when the scene was given none.
    static PhysicsWorld& Of(const Scene& scene);
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Syncs objects moved by code into the world, steps it, reads dynamic bodies back and
    // reports trigger and collision contacts.
    void Step(float fixedDeltaTime);

    // The colliders that touch the sphere, on the layers of `layerMask` (bit n for layer n),
    // ordered by when they entered the world. The list is the world's own, kept from query to
    // query so that a query allocates nothing, and valid until the next query. Throws
    // std::invalid_argument for a radius that is not above 0.
    const std::vector<Collider*>& OverlapSphere(Vec3 center, float radius,
                                                std::uint32_t layerMask = kAllLayers,
                                                bool includeTriggers = true);

    // Whether colliders on layers a and b meet (solid contacts and triggers); all pairs do at
    // first. Throws std::out_of_range for a layer outside 0 to 31.
    void SetLayersCollide(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const;

    Vec3 Gravity() const;
    void SetGravity(Vec3 gravity);

  private:
    friend class Collider;
    friend class RigidBody;

    PhysicsDetail::PhysicsRegistry& Registry();

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace Halbrook
