// A short shake of the camera it stands on: a jolt that dies away over `shakeTime` seconds. It
// moves only the drawn view (the camera's viewOffset), so the camera behaviour's placing and
// the mapping of touches stay as they are.
#pragma once

#include "platform/core/vec3.h"
#include "platform/scene/component.h"

namespace Halbrook::Player::Presentation {

class CameraShake : public ComponentOf<CameraShake> {
  public:
    static constexpr const char* kTypeName = "CameraShake";

    float shakeTime = 0.25f;
    // Metres of the jolt at its start.
    float amplitude = 0.35f;

    void Shake();
    // The offset `elapsed` seconds into a shake, in the camera's right and up metres.
    Vec3 OffsetAt(float elapsed) const;

    void Update() override;
    void VisitFields(FieldVisitor& visitor) override;

  private:
    float elapsed = 0.0f;
    bool shaking = false;
};

}  // namespace Halbrook::Player::Presentation
