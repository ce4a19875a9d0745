// A short shake of the camera it stands on: a jolt that dies away over `shakeTime` seconds. It
// moves only the drawn view (the camera's viewOffset), so the camera behaviour's placing and
// the mapping of touches stay as they are. A jolt may be a share of the full one (a far blast);
// a weaker jolt never cuts a stronger one short.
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

    // `share` of the full jolt, from 0 (nothing) to 1 (the whole amplitude).
    void Shake(float share = 1.0f);
    // The offset `elapsed` seconds into the present shake, in the camera's right and up metres.
    Vec3 OffsetAt(float elapsed) const;

    void Update() override;
    void VisitFields(FieldVisitor& visitor) override;

  private:
    float elapsed = 0.0f;
    // The present shake's share of the full jolt.
    float strength = 1.0f;
    bool shaking = false;
};

}  // namespace Halbrook::Player::Presentation
