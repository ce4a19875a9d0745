// What a hit on a wall or an obstacle feels like beyond its sparks: the camera shakes and the
// screen flashes white, the flash fading over `flashTime` seconds.
#pragma once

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

    void OnCollisionEnter(const Collision& collision) override;
    void Update() override;
    void VisitFields(FieldVisitor& visitor) override;

  private:
    float flashLeft = 0.0f;
};

}  // namespace Halbrook::Player::Presentation
