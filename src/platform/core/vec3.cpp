/*
 * Holds the vector operations that need a square root or trigonometry, each with its own answer
 * for lengths too small to divide by. Normalized returns exactly zero for such input, and
 * RotateTowards relies on that to recognise a missing direction.
 */
#include "platform/core/vec3.h"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace Halbrook {

float Vec3::Magnitude() const {
    return std::sqrt(SqrMagnitude());
}

Vec3 Vec3::Normalized() const {
    const float length = Magnitude();
    if (length <= 1e-5f) return Zero();
    return *this / length;
}

float Vec3::Distance(Vec3 a, Vec3 b) {
    return (a - b).Magnitude();
}

float Vec3::Angle(Vec3 a, Vec3 b) {
    const float denominator = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient past 1 or -1, where acos returns NaN.
    const float cosine = std::clamp(Dot(a, b) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * 57.29578f;
}

Vec3 Vec3::ClampMagnitude(Vec3 v, float maxLength) {
    if (v.SqrMagnitude() > maxLength * maxLength) return v / v.Magnitude() * maxLength;
    return v;
}

Vec3 Vec3::Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

Vec3 Vec3::RotateTowards(Vec3 v, Vec3 direction, float maxRadians) {
    if (maxRadians <= 0.0f) return v;
    const float length = v.Magnitude();
    const Vec3 target = direction.Normalized();
    if (length < 1e-12f || target.SqrMagnitude() == 0.0f) return v;
    const Vec3 from = v / length;
    const float cosine = std::clamp(Dot(from, target), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    if (angle <= maxRadians) return target * length;
    // An axis in the plane of both; for opposite vectors any perpendicular serves.
    Vec3 perpendicular = target - from * cosine;
    // For opposite vectors the subtraction leaves nothing to normalize. Turning +z towards -z uses
    // Cross(+z, up), so the turn goes through -x.
    if (perpendicular.SqrMagnitude() < 1e-12f) {
        perpendicular = Cross(from, std::fabs(from.y) < 0.9f ? Up() : Right());
    }
    perpendicular = perpendicular.Normalized();
    // From +z towards +x by 0.5 radians this gives about (0.48, 0, 0.88).
    const Vec3 turned = from * std::cos(maxRadians) + perpendicular * std::sin(maxRadians);
    // Normalizing again keeps rounding from changing the length over repeated turns.
    return turned.Normalized() * length;
}

std::ostream& operator<<(std::ostream& out, Vec3 v) {
    return out << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}

}  // namespace Halbrook
