/*
 * Builds the vertices of the primitive shapes and gives the radius that bounds them. Each shape
 * function makes corner points and feeds them to a MeshBuilder, which splits quads, drops empty
 * triangles, and settles winding and normals from one point inside the shape. The shape functions
 * therefore need not care about corner order, but the shape has to be convex around that point.
 * Round shapes go through Lathe, which joins a list of rings into bands of quads.
 */
#include "platform/desktop/primitive_meshes.h"

#include <cmath>
#include <numbers>

namespace Halbrook::Desktop {
namespace {

// These give the same step everywhere: 360 / 16, 180 / 8 and 90 / 4 are all 22.5 degrees, so the
// facets of a sphere and a capsule's caps match.
constexpr int kRoundSegments = 16;
constexpr int kSphereRings = 8;
constexpr int kCapRings = 4;

class MeshBuilder {
  public:
    // `inside` is a point inside the (convex) shape: each triangle is turned to face away.
    explicit MeshBuilder(Vec3 inside) : inside_(inside) {}

    void Triangle(Vec3 a, Vec3 b, Vec3 c) {
        // The cross product's length is twice the triangle's area, so a tiny squared length means
        // that corners coincide and no direction can be had from it.
        Vec3 normal = Vec3::Cross(b - a, c - a);
        if (normal.SqrMagnitude() < 1e-12f) return;  // a pole's degenerate sliver
        // Compares the normal with the direction from the inside point to the triangle's centre. A
        // negative dot means it points inwards; swapping two corners reverses the winding, and the
        // normal is negated to match.
        if (Vec3::Dot(normal, (a + b + c) / 3.0f - inside_) < 0.0f) {
            std::swap(b, c);
            normal = -normal;
        }
        normal = normal.Normalized();
        vertices_.push_back({a, normal});
        vertices_.push_back({b, normal});
        vertices_.push_back({c, normal});
    }
    void Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    // Moves the list out, so it is the builder's last call.
    std::vector<MeshVertex> Take() { return std::move(vertices_); }

  private:
    Vec3 inside_;
    std::vector<MeshVertex> vertices_;
};

Vec3 Around(float angle, float radius, float y) {
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

float SegmentAngle(int i) {
    return 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kRoundSegments;
}

std::vector<MeshVertex> Box() {
    MeshBuilder mesh({});
    constexpr float h = 0.5f;
    constexpr float corners[4][2] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
    // Each axis gives two faces. For axis 1 and side 0.5, y is fixed at 0.5 while the corner pairs
    // fill z and x.
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-h, h}) {
            Vec3 quad[4];
            for (int i = 0; i < 4; ++i) {
                float p[3];
                p[axis] = side;
                p[(axis + 1) % 3] = corners[i][0];
                p[(axis + 2) % 3] = corners[i][1];
                quad[i] = {p[0], p[1], p[2]};
            }
            mesh.Quad(quad[0], quad[1], quad[2], quad[3]);
        }
    }
    return mesh.Take();
}

// Rings of a round shape from bottom to top: each ring is a height and a radius.
struct Ring {
    float y;
    float radius;
};

// Rings must follow each other along the outline, since each is joined to the next; n rings give n
// - 1 bands. At a pole the radius is practically 0, so one triangle of each quad collapses and
// MeshBuilder drops it.
void Lathe(MeshBuilder& mesh, const std::vector<Ring>& rings) {
    for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
        for (int i = 0; i < kRoundSegments; ++i) {
            const float a0 = SegmentAngle(i);
            const float a1 = SegmentAngle(i + 1);
            mesh.Quad(Around(a0, rings[r].radius, rings[r].y),
                      Around(a1, rings[r].radius, rings[r].y),
                      Around(a1, rings[r + 1].radius, rings[r + 1].y),
                      Around(a0, rings[r + 1].radius, rings[r + 1].y));
        }
    }
}

// A half sphere of `radius` standing on the ring at height `base`, towards `direction` (+1, -1).
void AppendCapRings(std::vector<Ring>& rings, float base, float radius, int count, float direction,
                    bool includeBase) {
    // k = 0 is the equator and k = count the pole. With radius 0.5 and count 4, k = 2 is 45
    // degrees: 0.354 away from base, with radius 0.354.
    for (int k = includeBase ? 0 : 1; k <= count; ++k) {
        const float angle = 0.5f * std::numbers::pi_v<float> * static_cast<float>(k) / count;
        rings.push_back({base + direction * radius * std::sin(angle), radius * std::cos(angle)});
    }
}

std::vector<MeshVertex> Sphere() {
    MeshBuilder mesh({});
    std::vector<Ring> rings;
    for (int k = 0; k <= kSphereRings; ++k) {
        // Runs from -90 to +90 degrees: k = 0 gives y = -0.5 with radius 0, k = 4 the equator with
        // radius 0.5.
        const float angle =
            std::numbers::pi_v<float> * (static_cast<float>(k) / kSphereRings - 0.5f);
        rings.push_back({0.5f * std::sin(angle), 0.5f * std::cos(angle)});
    }
    Lathe(mesh, rings);
    return mesh.Take();
}

void Disc(MeshBuilder& mesh, float y, float radius) {
    for (int i = 0; i < kRoundSegments; ++i) {
        mesh.Triangle({0.0f, y, 0.0f}, Around(SegmentAngle(i), radius, y),
                      Around(SegmentAngle(i + 1), radius, y));
    }
}

std::vector<MeshVertex> Cylinder() {
    MeshBuilder mesh({});
    Lathe(mesh, {{-1.0f, 0.5f}, {1.0f, 0.5f}});
    Disc(mesh, -1.0f, 0.5f);
    Disc(mesh, 1.0f, 0.5f);
    return mesh.Take();
}

std::vector<MeshVertex> Capsule() {
    MeshBuilder mesh({});
    std::vector<Ring> rings;
    // From the bottom pole up to the lower cap's equator, then the upper cap to its pole.
    std::vector<Ring> lower;
    AppendCapRings(lower, -0.5f, 0.5f, kCapRings, -1.0f, true);
    // AppendCapRings goes from equator to pole, so the lower cap is reversed to run upwards. Its
    // last ring at -0.5 and the upper cap's first at 0.5 make the straight side.
    rings.assign(lower.rbegin(), lower.rend());
    AppendCapRings(rings, 0.5f, 0.5f, kCapRings, 1.0f, true);
    Lathe(mesh, rings);
    return mesh.Take();
}

std::vector<MeshVertex> Plane() {
    // A flat face has no inside, so a point below it stands in and turns it to +y. The first
    // triangle's cross product is (0, -100, 0), which points towards that point, so it is flipped.
    MeshBuilder mesh({0.0f, -1.0f, 0.0f});
    mesh.Quad({-5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, -5.0f}, {5.0f, 0.0f, 5.0f}, {-5.0f, 0.0f, 5.0f});
    return mesh.Take();
}

}  // namespace

std::vector<MeshVertex> BuildPrimitiveMesh(Primitive primitive) {
    switch (primitive) {
        case Primitive::Box:
            return Box();
        case Primitive::Sphere:
            return Sphere();
        case Primitive::Cylinder:
            return Cylinder();
        case Primitive::Capsule:
            return Capsule();
        case Primitive::Plane:
            return Plane();
    }
    return {};
}

float PrimitiveBoundingRadius(Primitive primitive, Vec3 scale) {
    // A negative scale mirrors the shape but leaves its reach the same.
    const Vec3 s{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    switch (primitive) {
        case Primitive::Box:
        case Primitive::Sphere:
            // Half the box's diagonal, 0.866 at scale 1. The sphere fits inside the same box, so
            // the value holds for it too, with room to spare.
            return 0.5f * s.Magnitude();
        case Primitive::Cylinder:
        case Primitive::Capsule:
            // The corner of the box around the shape, which is 1 high and 0.5 wide from its
            // centre: 1.22 at scale 1.
            return Vec3{0.5f * s.x, s.y, 0.5f * s.z}.Magnitude();
        case Primitive::Plane:
            return Vec3{5.0f * s.x, 0.0f, 5.0f * s.z}.Magnitude();
    }
    return 0.0f;
}

}  // namespace Halbrook::Desktop
