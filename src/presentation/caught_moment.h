// The moment of a catch, seen: when the death screen comes up, the view it stands on swings
// down over `zoomTime` seconds from its place behind the crusher to one above and just behind
// the skater, so the skater is in full view over the crusher's teeth, and the death screen's
// dim fades in over the same time instead of falling at once. When the screen goes, the view
// is back where it was. Only the drawn view moves: touches still map through the camera above.
#pragma once

#include "platform/core/quat.h"
#include "platform/core/vec3.h"
#include "platform/scene/component.h"

namespace Halbrook {
class Image;
}

namespace Halbrook::Player::Presentation {

class CaughtMoment : public ComponentOf<CaughtMoment> {
  public:
    static constexpr const char* kTypeName = "CaughtMoment";

    GameObject* deathScreen = nullptr;
    GameObject* skater = nullptr;
    // Optional: the death screen's dim.
    Image* dim = nullptr;
    // Where the view comes to, from the skater, and the point ahead of the skater it looks at.
    Vec3 viewOffset{0.0f, 5.0f, -5.0f};
    Vec3 lookOffset{0.0f, 0.0f, 1.5f};
    float zoomTime = 0.7f;

    void Update() override;
    void VisitFields(FieldVisitor& visitor) override;

  private:
    void Begin();
    void End();

    bool catching = false;
    float elapsed = 0.0f;
    Vec3 restPosition;
    Quat restRotation;
    float dimAlpha = 0.0f;
};

}  // namespace Halbrook::Player::Presentation
