#include "platform/desktop/shadow_view.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/camera.h"
#include "platform/runtime/engine.h"

namespace Halbrook::Desktop {
namespace {

// The part of the segment from `a` to `b` within the band kGroundY..kTopY, if any.
void ClipToBand(Vec3 a, Vec3 b, std::vector<Vec3>& points) {
    float t0 = 0.0f;
    float t1 = 1.0f;
    const float dy = b.y - a.y;
    if (std::fabs(dy) < 1e-6f) {
        if (a.y < ShadowFit::kGroundY || a.y > ShadowFit::kTopY) return;
    } else {
        float ta = (ShadowFit::kGroundY - a.y) / dy;
        float tb = (ShadowFit::kTopY - a.y) / dy;
        if (ta > tb) std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1) return;
    }
    points.push_back(a + (b - a) * t0);
    points.push_back(a + (b - a) * t1);
}

}  // namespace

ShadowView ShadowFit::Fit(const Camera& camera, Vec3 lightDirection, int mapSize) {
    const InputState& input = camera.GetEngine().GetInput();
    const float width = static_cast<float>(std::max(input.screenWidth, 1));
    const float height = static_cast<float>(std::max(input.screenHeight, 1));
    const float nearDepth = camera.nearClip;
    const float farDepth = std::min(camera.farClip, nearDepth + kLongestRay);
    std::vector<Vec3> points;
    for (const float x : {0.0f, width}) {
        for (const float y : {0.0f, height}) {
            ClipToBand(camera.ScreenToWorldPoint({x, y, nearDepth}),
                       camera.ScreenToWorldPoint({x, y, farDepth}), points);
        }
    }
    if (points.empty()) {
        // The camera sees none of the band: a small box where it stands keeps the map valid.
        const Vec3 position = camera.GetGameObject().GetTransform().Position();
        points = {position - Vec3::One(), position + Vec3::One()};
    }

    const Vec3 direction = lightDirection.Normalized().SqrMagnitude() > 0.0f
                               ? lightDirection.Normalized()
                               : Vec3{0.0f, -1.0f, 0.0f};
    const Quat rotation = Quat::LookRotation(direction);
    ShadowView shadow;
    shadow.view = ViewAlong({}, rotation);
    Vec3 low{1e30f, 1e30f, 1e30f};
    Vec3 high{-1e30f, -1e30f, -1e30f};
    for (const Vec3& point : points) {
        const Vec3 p = TransformPoint(shadow.view, point);
        low = {std::min(low.x, p.x), std::min(low.y, p.y), std::min(low.z, p.z)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y), std::max(high.z, p.z)};
    }
    // Whole texels: the box moves in steps of one texel, and its size is fixed per frame shape.
    const float texel = std::max(high.x - low.x, high.y - low.y) / static_cast<float>(mapSize);
    if (texel > 0.0f) {
        low.x = std::floor(low.x / texel) * texel;
        low.y = std::floor(low.y / texel) * texel;
        high.x = std::ceil(high.x / texel) * texel;
        high.y = std::ceil(high.y / texel) * texel;
    }
    shadow.texel = texel;
    // Room towards the light (+z in its view space) for casters outside the camera's view.
    shadow.min = {low.x, low.y, low.z - 1.0f};
    shadow.max = {high.x, high.y, high.z + kCasterReach};
    // View space looks down -z, so the near plane is at -max.z.
    shadow.viewProjection = Multiply(Orthographic(shadow.min.x, shadow.max.x, shadow.min.y,
                                                  shadow.max.y, -shadow.max.z, -shadow.min.z),
                                     shadow.view);
    return shadow;
}

}  // namespace Halbrook::Desktop
