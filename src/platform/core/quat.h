// Unit quaternion rotations. Angles are degrees; a positive yaw (about +y) turns +z towards +x.
// Euler angles apply roll (z) first, then pitch (x), then yaw (y).
#pragma once

#include "platform/core/vec3.h"

namespace Halbrook {

struct Quat {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quat() = default;
    constexpr Quat(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    static constexpr Quat Identity() { return {}; }
    static Quat AngleAxis(float degrees, Vec3 axis);
    static Quat Euler(float pitchDegrees, float yawDegrees, float rollDegrees);
    static Quat Euler(Vec3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // The rotation whose forward (+z) is `forward` and whose up is as close to `up` as it can be.
    static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());
    // Spherical interpolation along the shorter arc, t clamped to 0..1.
    static Quat Slerp(Quat a, Quat b, float t);
    static float Angle(Quat a, Quat b);

    // Pitch, yaw and roll in degrees, each in [0, 360).
    Vec3 EulerAngles() const;
    float Yaw() const { return EulerAngles().y; }
    Quat Inverse() const { return {-x, -y, -z, w}; }
    Quat Normalized() const;

    Quat operator*(Quat o) const;
    Vec3 operator*(Vec3 v) const;
    // Same rotation (q and -q included), to float precision.
    bool operator==(Quat o) const;

    Vec3 Right() const { return *this * Vec3::Right(); }
    Vec3 Up() const { return *this * Vec3::Up(); }
    Vec3 Forward() const { return *this * Vec3::Forward(); }
};

}  // namespace Halbrook
