// Streaks down the sides of the screen at speed: the image's alpha grows from nothing at
// `fromSpeed` to `maxAlpha` at `fullSpeed` (metres per second of the body).
#pragma once

#include "platform/scene/component.h"

namespace Halbrook {
class Image;
class RigidBody;
}  // namespace Halbrook

namespace Halbrook::Player::Presentation {

class SpeedLines : public ComponentOf<SpeedLines> {
  public:
    static constexpr const char* kTypeName = "SpeedLines";

    RigidBody* body = nullptr;
    Image* lines = nullptr;
    float fromSpeed = 8.0f;
    float fullSpeed = 16.0f;
    float maxAlpha = 0.6f;

    float AlphaAt(float speed) const;

    void Update() override;
    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace Halbrook::Player::Presentation
