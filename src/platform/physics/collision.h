// What a collision-enter report carries.
#pragma once

#include <vector>

#include "platform/core/vec3.h"

namespace Halbrook {

class Collider;
class GameObject;
class RigidBody;

struct ContactPoint {
    Vec3 point;
    Vec3 normal;              // from the other collider towards this one
    float separation = 0.0f;  // negative while the two overlap
};

struct Collision {
    Collider* collider = nullptr;      // the other collider
    GameObject* gameObject = nullptr;  // the other collider's object
    RigidBody* rigidBody = nullptr;    // the other body, if it has one
    // The other collider's velocity relative to this one's, as they met.
    Vec3 relativeVelocity;
    std::vector<ContactPoint> contacts;
};

}  // namespace Halbrook
