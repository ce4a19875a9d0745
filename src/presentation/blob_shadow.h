// A dark disc on the ground under the skater where the light casts no shadows (the lowest
// detail level), so its place among the obstacles can still be judged: it follows the skater
// along the course, stays on the ground whatever the skater's height, and shrinks a little as
// the skater rises. With shadow maps on, the real shadow shows instead and the disc is hidden.
#pragma once

#include "platform/core/vec3.h"
#include "platform/scene/component.h"

namespace Halbrook {
class Light;
}

namespace Halbrook::Player::Presentation {

class BlobShadow : public ComponentOf<BlobShadow> {
  public:
    static constexpr const char* kTypeName = "BlobShadow";

    GameObject* target = nullptr;
    Light* light = nullptr;
    // The disc itself: its authored scale is its size under a skater on the ground.
    GameObject* disc = nullptr;
    float groundHeight = 0.012f;
    // The target's height on the ground, and the share of the size the disc loses per metre
    // above it.
    float restHeight = 0.5f;
    float shrinkPerMetre = 0.25f;

    void Start() override;
    void Update() override;
    void VisitFields(FieldVisitor& visitor) override;

  private:
    Vec3 size = Vec3::One();
};

}  // namespace Halbrook::Player::Presentation
