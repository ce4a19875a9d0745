// What tells the player the crusher is coming: its rumble, started when the crusher starts
// moving and stopped when it stops, with the distance to the player as a parameter of the sound
// (so its loudness can follow it), and a glow at the bottom edge of the screen that grows from
// nothing at `warningDistance` to `maxTint` at `closestDistance`.
#pragma once

#include <string>

#include "platform/scene/component.h"

namespace Halbrook {
class Image;
}

namespace Halbrook::Flow {

class Crusher;

class CrusherWarning : public ComponentOf<CrusherWarning> {
  public:
    static constexpr const char* kTypeName = "CrusherWarning";

    Crusher* crusher = nullptr;
    Image* edgeTint = nullptr;
    // Metres from the player.
    float warningDistance = 14.0f;
    float closestDistance = 2.0f;
    float maxTint = 0.75f;
    std::string rumbleEvent = "Play_Crusher_Rumble";
    std::string stopRumbleEvent = "Stop_Crusher_Rumble";
    std::string distanceParameter = "Crusher_Distance";
    // Metres the distance must change by before the sound hears of it again.
    float distanceStep = 0.1f;

    // The tint for a crusher `distance` metres behind the player: 0 to maxTint.
    float TintAt(float distance) const;

    void Update() override;
    void VisitFields(FieldVisitor& visitor) override;

  private:
    bool rumbling = false;
    bool distanceSent = false;
    float sentDistance = 0.0f;
};

}  // namespace Halbrook::Flow
