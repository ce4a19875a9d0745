/*
 * Builds and applies the matrices that take world points to view and clip space. The element at a
 * row and column sits at index column * 4 + row, so the translation is in 12 to 14.
 */
#include "platform/desktop/matrix4.h"

namespace Halbrook::Desktop {

// The product applies `b` first, then `a`: projection times view, in that order.
Matrix4 Multiply(const Matrix4& a, const Matrix4& b) {
    Matrix4 m{};
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += a[k * 4 + row] * b[column * 4 + k];
            m[column * 4 + row] = sum;
        }
    }
    return m;
}

Vec3 TransformPoint(const Matrix4& m, Vec3 p) {
    const float x = m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12];
    const float y = m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13];
    const float z = m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14];
    const float w = m[3] * p.x + m[7] * p.y + m[11] * p.z + m[15];
    return Vec3{x, y, z} / w;
}

// The axes fill the rows, which inverts the rotation; the dot products then bring `position`
// itself to the origin.
Matrix4 ViewAlong(Vec3 position, Quat rotation) {
    const Vec3 right = rotation.Right();
    const Vec3 up = rotation.Up();
    const Vec3 back = -rotation.Forward();
    return {right.x,
            up.x,
            back.x,
            0.0f,
            right.y,
            up.y,
            back.y,
            0.0f,
            right.z,
            up.z,
            back.z,
            0.0f,
            -Vec3::Dot(right, position),
            -Vec3::Dot(up, position),
            -Vec3::Dot(back, position),
            1.0f};
}

// Opposite bounds must differ. Depth maps to -1 at the near plane and 1 at the far: with planes 1
// and 11, z = -11 gives 2.2 - 1.2 = 1.
Matrix4 Orthographic(float left, float right, float bottom, float top, float nearPlane,
                     float farPlane) {
    Matrix4 m{};
    m[0] = 2.0f / (right - left);
    m[5] = 2.0f / (top - bottom);
    m[10] = -2.0f / (farPlane - nearPlane);
    m[12] = -(right + left) / (right - left);
    m[13] = -(top + bottom) / (top - bottom);
    m[14] = -(farPlane + nearPlane) / (farPlane - nearPlane);
    m[15] = 1.0f;
    return m;
}

}  // namespace Halbrook::Desktop
