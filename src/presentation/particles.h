// The skater's particle effects: the sparks under the skates emit with the speed, through a
// keyed curve, and a hit on a wall or an obstacle plays a shockwave and sparks at the point of
// contact, turned towards the player. Sits on the object of the player's rigid body, whose
// collisions it hears.
#pragma once

#include "platform/render/keyed_curve.h"
#include "presentation/movement_feedback.h"

namespace Halbrook {
class ParticleSystem;
}

namespace Halbrook::Player::Presentation {

class Particles : public ComponentOf<Particles, MovementFeedback> {
  public:
    static constexpr const char* kTypeName = "Particles";

    ParticleSystem* skateSparks = nullptr;
    // From speed (metres per second) to the sparks' emission-rate multiplier.
    KeyedCurve sparkCurve;
    // Parent of the hit effects, moved to each hit.
    GameObject* hitVFXRoot = nullptr;
    ParticleSystem* shockwaveVFX = nullptr;
    ParticleSystem* sparksVFX = nullptr;

    void OnVelocityChanged(Vec3 velocity) override;
    void OnCollisionEnter(const Collision& collision) override;

    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace Halbrook::Player::Presentation
