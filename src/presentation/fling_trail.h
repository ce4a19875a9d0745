// A trail behind the skater while it is flung fast: the line runs through the body's last
// `pointCount` places, sampled each frame while it moves faster than `minimumSpeed`; slower,
// the trail is gone. The line's own list of points holds the places, so that a frame allocates
// nothing once it has grown.
#pragma once

#include "platform/core/vec3.h"
#include "platform/scene/component.h"

namespace Halbrook {
class LineRenderer;
class RigidBody;
}  // namespace Halbrook

namespace Halbrook::Player::Presentation {

class FlingTrail : public ComponentOf<FlingTrail> {
  public:
    static constexpr const char* kTypeName = "FlingTrail";

    RigidBody* body = nullptr;
    LineRenderer* line = nullptr;
    int pointCount = 10;
    float minimumSpeed = 7.0f;

    void Update() override;
    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace Halbrook::Player::Presentation
