// Column-major 4x4 matrices as OpenGL takes them, and the few operations the renderer needs.
#pragma once

#include <array>

#include "platform/core/quat.h"
#include "platform/core/vec3.h"

namespace Halbrook::Desktop {

using Matrix4 = std::array<float, 16>;

Matrix4 Multiply(const Matrix4& a, const Matrix4& b);
// The point `p` (w = 1) through `m`, divided by w.
Vec3 TransformPoint(const Matrix4& m, Vec3 p);
// World to view space for an eye at `position` turned by `rotation`, in the camera's form:
// x right, y up, looking down -z (mirrored in z against the world, as the camera's view is).
Matrix4 ViewAlong(Vec3 position, Quat rotation);
Matrix4 Orthographic(float left, float right, float bottom, float top, float nearPlane,
                     float farPlane);

}  // namespace Halbrook::Desktop
