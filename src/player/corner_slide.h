// Slides the skater round a wall's corner instead of stopping it dead. A ball skating into the
// near face of a wall meets the face squarely only where it overlaps the face by more than
// `cornerWidth`; closer to the face's end, each physics step from as far off as the slide takes
// (and while it touches) moves the skater out past the end, at up to `slideSpeed` metres a
// second, so it slides round the corner and skates on. A squarely met face still stops it. Walls
// that turn (an arm's boom) are left to the physics. It reads and moves only the skater, from where
// the world stands at the step, so a run stays the same for the same seed and input.
#pragma once

#include "platform/scene/component.h"

namespace Halbrook {
class RigidBody;
}

namespace Halbrook::Player {

class CornerSlide : public ComponentOf<CornerSlide> {
  public:
    static constexpr const char* kTypeName = "CornerSlide";

    RigidBody* body = nullptr;
    // The skater's ball.
    float radius = 0.5f;
    // Metres of overlap with a face's end that still slide off it.
    float cornerWidth = 0.8f;
    float slideSpeed = 6.0f;

    void FixedUpdate() override;
    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace Halbrook::Player
