/*
 * Makes, combines and reads rotations held as unit quaternions. LookRotation builds three
 * perpendicular axes and passes them to FromBasis, Euler multiplies three AngleAxis turns, and
 * EulerAngles goes the other way by reading where the axes end up. The formulas for rotating a
 * vector and comparing hold for unit length. FromBasis and Slerp therefore finish with Normalized,
 * while a product is returned as computed and can drift over long chains.
 */
#include "platform/core/quat.h"

#include <algorithm>
#include <cmath>

namespace Halbrook {
namespace {

constexpr float kDegToRad = 0.017453292519943295f;
constexpr float kRadToDeg = 57.29577951308232f;

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270.
    if (wrapped < 0.0f) wrapped += 360.0f;
    // A tiny negative such as -1e-6 plus 360 rounds to exactly 360 in float, which the range
    // excludes.
    if (wrapped >= 360.0f) wrapped -= 360.0f;
    // Values a hair below 360 after rounding read as 0.
    if (360.0f - wrapped < 1e-4f) wrapped = 0.0f;
    return wrapped;
}

Quat FromBasis(Vec3 right, Vec3 up, Vec3 forward) {
    // Columns of the rotation matrix are the rotated x, y and z axes.
    const float m00 = right.x, m01 = up.x, m02 = forward.x;
    const float m10 = right.y, m11 = up.y, m12 = forward.y;
    const float m20 = right.z, m21 = up.z, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quat q;
    // Each branch divides by four times the component it takes from the diagonal, picked so that
    // the divisor stays well away from zero. A half turn about y has the diagonal -1, 1, -1 and
    // trace -1; the third branch gives s = 4 and y = 1, where the first would divide by zero.
    if (trace > 0.0f) {
        const float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.Normalized();
}

}  // namespace

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = axis.Normalized();
    const float half = degrees * kDegToRad * 0.5f;
    const float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quat Quat::Euler(float pitchDegrees, float yawDegrees, float rollDegrees) {
    return AngleAxis(yawDegrees, Vec3::Up()) * AngleAxis(pitchDegrees, Vec3::Right()) *
           AngleAxis(rollDegrees, Vec3::Forward());
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 f = forward.Normalized();
    if (f.SqrMagnitude() == 0.0f) return Identity();
    Vec3 r = Vec3::Cross(up, f);
    // When up is parallel to f the cross product vanishes, so another axis stands in, chosen not
    // to be parallel to f itself.
    if (r.SqrMagnitude() < 1e-12f)
        r = Vec3::Cross(std::fabs(f.x) < 0.9f ? Vec3::Right() : Vec3::Forward(), f);
    r = r.Normalized();
    const Vec3 u = Vec3::Cross(f, r);
    return FromBasis(r, u, f);
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    float cosine = a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    // q and -q are the same rotation; flipping b takes the shorter arc.
    if (cosine < 0.0f) {
        b = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    // Close to 1 the sine of the angle nears zero and the divisions below lose precision; a
    // straight blend is almost identical there.
    if (cosine > 0.9995f) {
        return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                    a.w + (b.w - a.w) * t}
            .Normalized();
    }
    const float angle = std::acos(cosine);
    const float sa = std::sin((1.0f - t) * angle) / std::sin(angle);
    const float sb = std::sin(t * angle) / std::sin(angle);
    return Quat{a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb}
        .Normalized();
}

float Quat::Angle(Quat a, Quat b) {
    const float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    // Rounding can lift the dot product just above 1, where acos returns NaN.
    return 2.0f * std::acos(std::min(dot, 1.0f)) * kRadToDeg;
}

Vec3 Quat::EulerAngles() const {
    const Vec3 r = Right(), u = Up(), f = Forward();
    // Matrix entries of R = Ry * Rx * Rz, columns r, u, f.
    const float m12 = f.y;
    const float pitch = std::asin(std::clamp(-m12, -1.0f, 1.0f));
    float yaw = 0.0f;
    float roll = 0.0f;
    if (std::fabs(m12) < 0.9999f) {
        yaw = std::atan2(f.x, f.z);
        roll = std::atan2(r.y, u.y);
    } else {
        // Looking almost straight up or down, yaw and roll turn about the same axis, so yaw takes
        // both and roll stays 0: pitch 90, yaw 50, roll 20 reads back as yaw 30.
        yaw = std::atan2(-r.z, r.x);
    }
    return {WrapDegrees(pitch * kRadToDeg), WrapDegrees(yaw * kRadToDeg),
            WrapDegrees(roll * kRadToDeg)};
}

Quat Quat::Normalized() const {
    const float length = std::sqrt(x * x + y * y + z * z + w * w);
    if (length < 1e-12f) return Identity();
    return {x / length, y / length, z / length, w / length};
}

// The right operand is applied first, so the order matters.
Quat Quat::operator*(Quat o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
            w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::operator*(Vec3 v) const {
    const Vec3 q{x, y, z};
    const Vec3 t = Vec3::Cross(q, v) * 2.0f;
    return v + t * w + Vec3::Cross(q, t);
}

bool Quat::operator==(Quat o) const {
    // The dot product is the cosine of half the angle between them, so rotations up to about 0.16
    // degrees apart count as equal.
    return std::fabs(x * o.x + y * o.y + z * o.z + w * o.w) > 1.0f - 1e-6f;
}

}  // namespace Halbrook
