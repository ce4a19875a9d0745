// Three 32-bit floats in world metres: +z runs along the course, x is lateral, y is up.
#pragma once

#include <iosfwd>

namespace Halbrook {

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float xValue, float yValue, float zValue) : x(xValue), y(yValue), z(zValue) {}

    static constexpr Vec3 Zero() { return {0, 0, 0}; }
    static constexpr Vec3 One() { return {1, 1, 1}; }
    static constexpr Vec3 Right() { return {1, 0, 0}; }
    static constexpr Vec3 Up() { return {0, 1, 0}; }
    static constexpr Vec3 Forward() { return {0, 0, 1}; }

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    constexpr Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    constexpr Vec3& operator*=(float s) { return *this = *this * s; }

    // Equal when the squared length of the difference is below 1e-10 (1e-5 squared), in float.
    constexpr bool operator==(Vec3 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const;
    // The unit vector along this one; the zero vector for a (near) zero vector.
    Vec3 Normalized() const;

    static constexpr float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vec3 Cross(Vec3 a, Vec3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vec3 a, Vec3 b);
    // Angle between two vectors in degrees, 0 to 180; 0 when either is zero.
    static float Angle(Vec3 a, Vec3 b);
    // v unchanged unless longer than maxLength; then v's direction times maxLength.
    static Vec3 ClampMagnitude(Vec3 v, float maxLength);
    // a + (b - a) * t with t clamped to 0..1.
    static Vec3 Lerp(Vec3 a, Vec3 b, float t);
    // Turns v towards direction by at most maxRadians in the plane of both, keeping v's length;
    // lands exactly on direction when the angle between them is smaller.
    static Vec3 RotateTowards(Vec3 v, Vec3 direction, float maxRadians);
};

constexpr Vec3 operator*(float s, Vec3 v) {
    return v * s;
}
std::ostream& operator<<(std::ostream& out, Vec3 v);

}  // namespace Halbrook
