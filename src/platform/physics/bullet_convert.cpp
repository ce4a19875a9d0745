/*
 * Copies vectors, quaternions and poses component by component, with no change of axes or units.
 */
#include "platform/physics/bullet_convert.h"

#include <LinearMath/btTransform.h>

namespace Halbrook::PhysicsDetail {

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

btQuaternion ToBullet(Quat q) {
    return {q.x, q.y, q.z, q.w};
}

btTransform ToBullet(const Pose& pose) {
    // Bullet takes the rotation first, Pose the position.
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}

Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

Quat FromBullet(const btQuaternion& q) {
    return {q.x(), q.y(), q.z(), q.w()};
}

Pose PoseFromBullet(const btTransform& transform) {
    // Bullet keeps the rotation as a matrix, so a quaternion may come back with all signs flipped,
    // which is the same rotation.
    return {FromBullet(transform.getOrigin()), FromBullet(transform.getRotation())};
}

}  // namespace Halbrook::PhysicsDetail
