// Everything the GPU draws in one frame, built on the CPU from the scene: instance batches per
// primitive, the light and its shadow view, and the overlay triangles of lines and particles.
// Plain data, so that building a frame can be tested and measured without a GPU.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/vec2.h"
#include "platform/core/vec3.h"
#include "platform/desktop/matrix4.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"

namespace Halbrook::Desktop {

// One primitive's place as the vertex shader takes it: world position, scale, rotation
// (x, y, z, w) and colour; 14 floats.
struct MeshInstance {
    float position[3];
    float scale[3];
    float rotation[4];
    float color[4];
};

// The instances of one primitive, ordered so that each pass draws one contiguous range:
// [0, shadowOnly) cast shadows into the view from outside it, [shadowOnly, shadowOnly +
// visibleCasters) are in view and cast shadows, the rest are in view and cast none.
struct PrimitiveBatch {
    std::vector<MeshInstance> instances;
    std::size_t shadowOnly = 0;
    std::size_t visibleCasters = 0;

    std::size_t ShadowCount() const { return shadowOnly + visibleCasters; }
    std::size_t ViewStart() const { return shadowOnly; }
    std::size_t ViewCount() const { return instances.size() - shadowOnly; }
};

struct OverlayVertex {
    float position[3];
    float color[4];
};

struct LightData {
    Vec3 direction{0.0f, -1.0f, 0.0f};  // the way the light travels
    Color color;
    float intensity = 1.0f;
    ShadowMode shadows = ShadowMode::None;
    Matrix4 viewProjection{};
    float shadowTexel = 0.0f;  // metres one shadow-map texel spans
    Vec2 shadowExtent;         // metres the shadow map spans across and up
};

// The sky behind the world and the haze the world fades into as it nears the horizon.
struct SkyData {
    // Where the horizon crosses the screen, in normalized device y (-1 bottom, 1 top); far
    // above the top for a view that shows none (an orthographic camera looking down).
    float horizonY = 10.0f;
    Vec3 cameraPosition;
    // Metres from the camera where the haze starts and where it has swallowed everything;
    // no haze while fogEnd is not beyond fogStart.
    float fogStart = 0.0f;
    float fogEnd = 0.0f;
    Color horizonColor{0.87f, 0.93f, 0.96f, 1.0f};
    Color zenithColor{0.42f, 0.66f, 0.90f, 1.0f};
};

struct FrameData {
    bool hasCamera = false;
    Matrix4 viewProjection{};
    SkyData sky;
    LightData light;
    std::array<PrimitiveBatch, kPrimitiveNames.size()> batches;
    // Blob shadows first, then lines (opaque), then particles (blended), as triangles.
    std::vector<OverlayVertex> overlay;
};

}  // namespace Halbrook::Desktop
