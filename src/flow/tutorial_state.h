// The tutorial's stages, as the preference store keeps them.
#pragma once

#include <cstdint>

namespace Halbrook::Flow {

enum class TutorialState : int32_t {
    // Teaching the swipe.
    Movement = 0,
    // Teaching the tilt.
    Curve = 1,
    Finished = 2,
};

}  // namespace Halbrook::Flow
