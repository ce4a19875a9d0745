// A cannon's bullet: it flies straight along its own forward axis at constant speed for
// secondsActive, then simply goes away. Touching the player, a wall or an obstacle makes it
// explode: every player collider within explosionRadius is knocked straight away from the
// blast, the explosion sound plays on the bullet, every particle effect under its explosionVFX
// object (a flash, a burst) plays once and every player's hit jolt feels the blast (a camera
// shake and a screen flash, as strong as the player is near). A bullet is free for its cannon
// exactly while its object is inactive.
//
// Authored as a template of its own, with a trigger volume; each cannon clones it:
//   - type: BulletBehaviour
//     speed: 8
//     secondsActive: 6
//     explosionRadius: 2
//     explosionKnockback: 900     # times the physics step, as a velocity change
//     explosionVFX: Blast         # optional: a child whose particle effects burst on a hit
#pragma once

#include <string>
#include <vector>

#include "platform/core/quat.h"
#include "platform/core/vec3.h"
#include "platform/scene/component.h"
#include "platform/scene/not_cloned.h"

namespace Halbrook {

class GameObject;
class ParticleSystem;

class BulletBehaviour : public ComponentOf<BulletBehaviour> {
  public:
    static constexpr const char* kTypeName = "BulletBehaviour";
    inline static const std::string playerWithoutBodyMessage =
        "Player caught in explosion does not have a rigidbody";

    float speed = 0.0f;
    float secondsActive = 1.6f;
    float explosionRadius = 0.0f;
    float explosionKnockback = 0.0f;
    GameObject* explosionVFX = nullptr;
    inline static const std::string explosionSFX = "Play_CanonExplosion";

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void VisitFields(FieldVisitor& visitor) override;

    // Places the bullet, turned to fly along the rotation's forward axis, and starts its life.
    void Spawn(Vec3 position, Quat rotation);
    void Despawn();
    bool AvailableToSpawn() const;

  private:
    void Collide();
    void Explode();
    // Pushes every player collider in the blast away from `center`.
    void KnockBackPlayers(Vec3 center);

    // Seconds of life left.
    float timer = 0.0f;
    // The effects that play in an explosion, gathered in each explosion into a list the bullet
    // keeps from its start, so that exploding allocates nothing.
    NotCloned<std::vector<ParticleSystem*>> explosionEffects;
};

}  // namespace Halbrook
