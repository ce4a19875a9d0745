// Fits the light's orthographic shadow view around what the camera sees of the course: the
// band of the world between the ground and the tallest pieces, cut out by the camera's view,
// with room behind for casters outside the view. Snapped to whole shadow-map texels, so the
// shadows' edges do not crawl as the camera follows the skater.
#pragma once

#include "platform/core/vec3.h"
#include "platform/desktop/matrix4.h"

namespace Halbrook {
class Camera;
}

namespace Halbrook::Desktop {

struct ShadowView {
    Matrix4 view{};
    Matrix4 viewProjection{};
    // The box the shadow map covers, in the light's view space.
    Vec3 min;
    Vec3 max;
    float texel = 0.0f;  // metres per texel across the map
};

class ShadowFit {
  public:
    static constexpr float kGroundY = -1.0f;
    static constexpr float kTopY = 9.0f;
    static constexpr float kLongestRay = 90.0f;
    static constexpr float kCasterReach = 40.0f;

    // `lightDirection` is the way the light travels; `mapSize` the shadow map's texels a side.
    static ShadowView Fit(const Camera& camera, Vec3 lightDirection, int mapSize);
};

}  // namespace Halbrook::Desktop
