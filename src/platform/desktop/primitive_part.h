// One primitive to draw: where, how big, and in what colour.
#pragma once

#include "platform/core/color.h"
#include "platform/core/quat.h"
#include "platform/core/vec3.h"
#include "platform/render/mesh_renderer.h"

namespace Halbrook::Desktop {

struct PrimitivePart {
    Primitive primitive = Primitive::Box;
    Vec3 position;
    Quat rotation;
    Vec3 scale = Vec3::One();
    Color color;
    bool castShadows = true;
};

}  // namespace Halbrook::Desktop
