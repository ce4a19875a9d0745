// What a hit on a wall or an obstacle feels like beyond its sparks: the camera shakes and the
// screen flashes white, the flash fading over `flashTime` seconds. A blast near the player (a
// cannon's bullet going off) jolts the same way: fully within its reach, less the farther
// beyond, and not at all from `blastFeltDistance` metres past its edge. A weaker jolt never
// cuts a stronger one short.
#pragma once

#include "platform/core/vec3.h"
#include "platform/scene/component.h"

namespace Halbrook {
class Image;
}

namespace Halbrook::Player::Presentation {

class CameraShake;

class HitJolt : public ComponentOf<HitJolt> {
  public:
    static constexpr const char* kTypeName = "HitJolt";

    CameraShake* cameraShake = nullptr;
    Image* flash = nullptr;
    float flashAlpha = 0.45f;
    float flashTime = 0.2f;
    float blastFeltDistance = 6.0f;

    // Shakes and flashes at `share` of a hit's jolt (0 to 1).
    void Jolt(float share);
    // A blast at `centre` reaching `radius` metres around it.
    void FeelBlast(Vec3 centre, float radius);
    // The share of a hit's jolt a blast gives the player standing `distance` metres from it.
    float BlastShareAt(float distance, float radius) const;

    void Awake() override;
    void OnCollisionEnter(const Collision& collision) override;
    void Update() override;
    void VisitFields(FieldVisitor& visitor) override;

  private:
    float FlashShare() const;

    float flashLeft = 0.0f;
    // The present flash's share of a full one.
    float flashStrength = 1.0f;
};

}  // namespace Halbrook::Player::Presentation
