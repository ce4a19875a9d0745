// The solid a collider stands for once its object's scale is applied, in world metres. The
// physics world compares it with what it built last to notice resizing.
#pragma once

#include "platform/core/vec3.h"

namespace Halbrook {

struct ColliderShape {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    Vec3 halfExtents;     // box
    float radius = 0.0f;  // sphere and capsule
    float height = 0.0f;  // capsule, end to end along the object's y axis

    bool operator==(const ColliderShape& other) const = default;
};

}  // namespace Halbrook
