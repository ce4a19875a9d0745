#include "platform/desktop/blob_shadow_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Halbrook::Desktop {
namespace {

constexpr int kSegments = 16;
// Lifted a little off the ground so the ground never shows through it.
constexpr float kLift = 0.015f;
// The part of a caster's top below which it counts as ground: path tiles, kerbs.
constexpr float kGroundTolerance = 0.05f;
// The fading rim: its width at the ground, and what it gains per metre of height.
constexpr float kRimWidth = 0.45f;
constexpr float kRimPerMetre = 0.25f;

// Half the unscaled primitive's size along its local y (across x and z it is 0.5 for all but
// the plane, which draws no blob).
float HalfHeight(Primitive primitive) {
    return primitive == Primitive::Cylinder || primitive == Primitive::Capsule ? 1.0f : 0.5f;
}

Vec3 Flat(Vec3 v) {
    return {v.x, 0.0f, v.z};
}

}  // namespace

Vec3 BlobLean(Vec3 direction, float most) {
    const Vec3 flat = Flat(direction);
    if (direction.y >= 0.0f || flat.SqrMagnitude() < 1e-10f) return {};
    const float perMetre = std::min(std::sqrt(flat.SqrMagnitude()) / -direction.y, most);
    return flat.Normalized() * perMetre;
}

void AppendBlobShadow(const PrimitivePart& part, const BlobStyle& style,
                      std::vector<OverlayVertex>& out) {
    if (part.primitive == Primitive::Plane || style.color.a <= 0.0f) return;
    // The part's half axes in the world.
    const std::array<Vec3, 3> axes = {
        part.rotation * Vec3{0.5f * part.scale.x, 0.0f, 0.0f},
        part.rotation * Vec3{0.0f, HalfHeight(part.primitive) * part.scale.y, 0.0f},
        part.rotation * Vec3{0.0f, 0.0f, 0.5f * part.scale.z},
    };
    float halfUp = 0.0f;
    for (const Vec3& axis : axes)
        halfUp += std::fabs(axis.y);
    if (part.position.y + halfUp <= style.groundHeight + kGroundTolerance) return;
    const float height = std::max(part.position.y - halfUp - style.groundHeight, 0.0f);
    const float darkness = style.color.a * (1.0f - height / std::max(style.fadeHeight, 1e-3f));
    if (darkness <= 0.0f) return;

    // The footprint: along the longest flat axis and across it, as far as the part reaches.
    Vec3 along = Flat(axes[0]);
    for (const Vec3& axis : axes) {
        if (Flat(axis).SqrMagnitude() > along.SqrMagnitude()) along = Flat(axis);
    }
    if (along.SqrMagnitude() < 1e-10f) return;
    along = along.Normalized();
    const Vec3 across{-along.z, 0.0f, along.x};
    float reachAlong = 0.0f;
    float reachAcross = 0.0f;
    for (const Vec3& axis : axes) {
        reachAlong += std::fabs(Vec3::Dot(axis, along));
        reachAcross += std::fabs(Vec3::Dot(axis, across));
    }
    // An ellipse through a box's corners covers its rectangle; a round part's fits it.
    const float cover = part.primitive == Primitive::Box ? 1.4142f : 1.0f;
    reachAlong *= cover;
    reachAcross *= cover;
    const float rim = kRimWidth + kRimPerMetre * height;
    const float standing = std::max(part.position.y - style.groundHeight, 0.0f);
    const Vec3 centre =
        Vec3{part.position.x, style.groundHeight + kLift, part.position.z} + style.lean * standing;
    auto ring = [&](int i, float grow) {
        const float angle = 6.2831853f * static_cast<float>(i % kSegments) / kSegments;
        return centre + along * (std::cos(angle) * (reachAlong + grow)) +
               across * (std::sin(angle) * (reachAcross + grow));
    };
    const Color& c = style.color;
    auto push = [&](Vec3 p, float alpha) {
        out.push_back({{p.x, p.y, p.z}, {c.r, c.g, c.b, alpha}});
    };
    for (int i = 0; i < kSegments; ++i) {
        const Vec3 inner0 = ring(i, 0.0f);
        const Vec3 inner1 = ring(i + 1, 0.0f);
        const Vec3 outer0 = ring(i, rim);
        const Vec3 outer1 = ring(i + 1, rim);
        push(centre, darkness);
        push(inner0, darkness);
        push(inner1, darkness);
        push(inner0, darkness);
        push(outer0, 0.0f);
        push(outer1, 0.0f);
        push(inner0, darkness);
        push(outer1, 0.0f);
        push(inner1, darkness);
    }
}

}  // namespace Halbrook::Desktop
