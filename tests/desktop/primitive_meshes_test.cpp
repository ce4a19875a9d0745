/*
 * Builds each primitive's triangle list and checks it against the half size paired with it. One
 * pass over the triangles tests normals, winding and facing while it gathers the extent, which is
 * compared with the half size afterwards. A last pass holds the vertices against the bounding
 * radius, so a change to a mesh's size must keep PrimitiveBoundingRadius in step.
 */
#include "platform/desktop/primitive_meshes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Halbrook::Desktop {
namespace {

struct Extent {
    // The bounds start inside out, so the first vertex replaces both.
    Vec3 min{1e9f, 1e9f, 1e9f};
    Vec3 max{-1e9f, -1e9f, -1e9f};
};

class PrimitiveMeshTest : public ::testing::TestWithParam<std::pair<Primitive, Vec3>> {};

TEST_P(PrimitiveMeshTest, HasTheUnitSizeAndFacesOutwardCounterClockwise) {
    const auto [primitive, halfSize] = GetParam();
    const std::vector<MeshVertex> mesh = BuildPrimitiveMesh(primitive);
    ASSERT_FALSE(mesh.empty());
    // The loop reads i + 1 and i + 2, so a leftover vertex would take it past the end; ASSERT
    // stops the test first.
    ASSERT_EQ(mesh.size() % 3, 0u);
    Extent extent;
    for (std::size_t i = 0; i < mesh.size(); i += 3) {
        const Vec3 a = mesh[i].position;
        const Vec3 b = mesh[i + 1].position;
        const Vec3 c = mesh[i + 2].position;
        const Vec3 winding = Vec3::Cross(b - a, c - a);
        const Vec3 normal = mesh[i].normal;
        // Flat: the three corners share the face's normal.
        EXPECT_EQ(mesh[i + 1].normal, normal);
        EXPECT_EQ(mesh[i + 2].normal, normal);
        EXPECT_NEAR(normal.Magnitude(), 1.0f, 1e-4f);
        // The cross product flips if two corners are swapped, so a positive dot means the corner
        // order agrees with the stored normal.
        EXPECT_GT(Vec3::Dot(winding, normal), 0.0f) << "triangle " << i / 3 << " winds clockwise";
        const Vec3 centre = (a + b + c) / 3.0f;
        // The plane passes through the origin, which would make the dot product 0. From one unit
        // below, a centre at (2, 0, 1) with normal (0, 1, 0) gives 1.
        const Vec3 inside = primitive == Primitive::Plane ? Vec3{0.0f, -1.0f, 0.0f} : Vec3{};
        EXPECT_GT(Vec3::Dot(normal, centre - inside), 0.0f) << "triangle " << i / 3 << " faces in";
        for (const Vec3& p : {a, b, c}) {
            extent.min = {std::min(extent.min.x, p.x), std::min(extent.min.y, p.y),
                          std::min(extent.min.z, p.z)};
            extent.max = {std::max(extent.max.x, p.x), std::max(extent.max.y, p.y),
                          std::max(extent.max.z, p.z)};
        }
    }
    EXPECT_NEAR(extent.max.x, halfSize.x, 1e-4f);
    EXPECT_NEAR(extent.max.y, halfSize.y, 1e-4f);
    EXPECT_NEAR(extent.max.z, halfSize.z, 2e-2f);  // round shapes miss z = r by their facets
    EXPECT_NEAR(extent.min.x, -halfSize.x, 1e-4f);
    EXPECT_NEAR(extent.min.y, primitive == Primitive::Plane ? 0.0f : -halfSize.y, 1e-4f);
    for (const MeshVertex& v : mesh) {
        // A unit box's corner lies sqrt(0.75), about 0.866, from the centre, so its radius cannot
        // be just the half side of 0.5.
        EXPECT_LE(v.position.Magnitude(), PrimitiveBoundingRadius(primitive, Vec3::One()) + 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryPrimitive, PrimitiveMeshTest,
                         ::testing::Values(std::pair{Primitive::Box, Vec3{0.5f, 0.5f, 0.5f}},
                                           std::pair{Primitive::Sphere, Vec3{0.5f, 0.5f, 0.5f}},
                                           std::pair{Primitive::Cylinder, Vec3{0.5f, 1.0f, 0.5f}},
                                           std::pair{Primitive::Capsule, Vec3{0.5f, 1.0f, 0.5f}},
                                           std::pair{Primitive::Plane, Vec3{5.0f, 0.0f, 5.0f}}),
                         [](const auto& info) {
                             // The enum value indexes the name table, so both must keep the same
                             // order.
                             return std::string(
                                 kPrimitiveNames[static_cast<int>(info.param.first)]);
                         });

}  // namespace
}  // namespace Halbrook::Desktop
