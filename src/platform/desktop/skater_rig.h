// The skater built from primitives and posed: skates, two-jointed legs, a torso, arms and a
// head, in the space of the object that carries the skater (feet on the ground half a metre
// below its origin, facing +z). The suit takes the colour of the object's own renderer.
#pragma once

#include <vector>

#include "platform/core/color.h"
#include "platform/desktop/primitive_part.h"
#include "platform/desktop/skater_pose.h"

namespace Halbrook::Desktop {

class SkaterRig {
  public:
    static constexpr float kGroundY = -0.5f;

    // Replaces `parts` with the skater in `pose`.
    static void Build(const SkaterPose& pose, Color suit, std::vector<PrimitivePart>& parts);
};

}  // namespace Halbrook::Desktop
