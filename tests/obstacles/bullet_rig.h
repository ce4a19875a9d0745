// A bullet template for the cannon and bullet tests: a trigger ball that flies at 5 m/s for
// 10 s and knocks players within 2 m away with 50 (a velocity change of 1 m/s per physics step).
#pragma once

#include "obstacle_world.h"
#include "obstacles/bullet_behaviour.h"

namespace Halbrook::Testing {

class BulletWorld : public ObstacleWorld {
  protected:
    static constexpr float kKnockbackPerStep = 50.0f * 0.02f;

    BulletWorld() : bulletTemplate(scene().CreateTemplate("Bullet")) {
        auto* trigger = bulletTemplate.AddComponent<SphereCollider>();
        trigger->radius = 0.2f;
        trigger->isTrigger = true;
        bullet = bulletTemplate.AddComponent<BulletBehaviour>();
        bullet->speed = 5.0f;
        bullet->secondsActive = 10.0f;
        bullet->explosionRadius = 2.0f;
        bullet->explosionKnockback = 50.0f;
    }

    GameObject& bulletTemplate;
    // The template's behaviour; its settings are the ones each clone starts with.
    BulletBehaviour* bullet = nullptr;
};

}  // namespace Halbrook::Testing
