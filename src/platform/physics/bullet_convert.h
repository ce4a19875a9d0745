// Moves vectors, rotations and poses between the engine's types and Bullet's. Declared on
// Bullet's names only, so that game-facing headers never pull Bullet in.
#pragma once

#include "platform/core/quat.h"
#include "platform/core/vec3.h"

class btQuaternion;
class btTransform;
class btVector3;

namespace Halbrook::PhysicsDetail {

struct Pose {
    Vec3 position;
    Quat rotation;
};

btVector3 ToBullet(Vec3 v);
btQuaternion ToBullet(Quat q);
btTransform ToBullet(const Pose& pose);
Vec3 FromBullet(const btVector3& v);
Quat FromBullet(const btQuaternion& q);
Pose PoseFromBullet(const btTransform& transform);

}  // namespace Halbrook::PhysicsDetail
