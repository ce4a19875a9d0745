// The shapes a MeshRenderer names, as flat-shaded triangle lists: every triangle carries its own
// face normal, so the low-poly facets show. Sizes are those of one unscaled primitive: a 1 m
// box and sphere, a cylinder and capsule 2 m tall and 1 m across (along y), a 10 m plane
// facing +y. Triangles wind counter-clockwise seen from outside (right-handed in x, y, z).
#pragma once

#include <vector>

#include "platform/core/vec3.h"
#include "platform/render/mesh_renderer.h"

namespace Halbrook::Desktop {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
};

std::vector<MeshVertex> BuildPrimitiveMesh(Primitive primitive);

// The radius of a sphere around the primitive's centre that holds it at the given scale.
float PrimitiveBoundingRadius(Primitive primitive, Vec3 scale);

}  // namespace Halbrook::Desktop
