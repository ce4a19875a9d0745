#include "platform/desktop/blob_shadow_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/desktop/frame_builder.h"
#include "platform/render/animator.h"
#include "scene_rig.h"

namespace Halbrook::Desktop {
namespace {

using Testing::SceneRig;

const BlobStyle kStyle{Color{0.1f, 0.2f, 0.3f, 0.6f}, 0.0f, 4.0f, Vec3{}};

struct Footprint {
    float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
    float darkest = 0.0f;
    float palest = 1.0f;
};

Footprint Measure(const std::vector<OverlayVertex>& vertices) {
    Footprint f;
    for (const OverlayVertex& v : vertices) {
        f.minX = std::min(f.minX, v.position[0]);
        f.maxX = std::max(f.maxX, v.position[0]);
        f.minZ = std::min(f.minZ, v.position[2]);
        f.maxZ = std::max(f.maxZ, v.position[2]);
        f.darkest = std::max(f.darkest, v.color[3]);
        f.palest = std::min(f.palest, v.color[3]);
    }
    return f;
}

TEST(BlobShadowDrawingTest, AWallOnTheGroundGetsADarkBlobOverItsFootprintWithAFadingRim) {
    std::vector<OverlayVertex> out;
    // A wall 6 m long across x, 0.5 m thick, standing on the ground, turned 90 degrees: its
    // length now runs along z.
    const PrimitivePart wall{Primitive::Box,
                             {2.0f, 1.0f, 10.0f},
                             Quat::AngleAxis(90.0f, Vec3::Up()),
                             {6.0f, 2.0f, 0.5f},
                             Color{},
                             true};
    AppendBlobShadow(wall, kStyle, out);
    ASSERT_FALSE(out.empty());
    EXPECT_EQ(out.size() % 3, 0u);
    const Footprint f = Measure(out);
    EXPECT_NEAR(f.darkest, 0.6f, 1e-5f);
    EXPECT_EQ(f.palest, 0.0f);
    // Longer along z than across x, and reaching past the wall's own ends.
    EXPECT_GT(f.maxZ - f.minZ, 6.0f);
    EXPECT_LT(f.maxX - f.minX, 2.0f);
    EXPECT_GT(f.maxX - f.minX, 0.5f);
    EXPECT_NEAR((f.minZ + f.maxZ) * 0.5f, 10.0f, 1e-3f);
    for (const OverlayVertex& v : out) {
        EXPECT_NEAR(v.position[1], 0.015f, 1e-5f) << "on the ground, not at the wall's height";
        EXPECT_FLOAT_EQ(v.color[0], 0.1f);
    }
}

TEST(BlobShadowDrawingTest, HeightLightensTheBlobUntilItIsGone) {
    struct Case {
        float bottom;
        float darkness;  // 0: no blob at all
    };
    const Case cases[] = {{0.0f, 0.6f}, {-0.5f, 0.6f}, {2.0f, 0.3f}, {3.0f, 0.15f}, {4.5f, 0.0f}};
    for (const Case& c : cases) {
        std::vector<OverlayVertex> out;
        AppendBlobShadow(
            {Primitive::Sphere, {0.0f, c.bottom + 0.5f, 0.0f}, Quat{}, Vec3::One(), Color{}, true},
            kStyle, out);
        if (c.darkness == 0.0f) {
            EXPECT_TRUE(out.empty()) << "bottom " << c.bottom;
        } else {
            ASSERT_FALSE(out.empty()) << "bottom " << c.bottom;
            EXPECT_NEAR(Measure(out).darkest, c.darkness, 1e-4f) << "bottom " << c.bottom;
        }
    }
}

TEST(BlobShadowDrawingTest, TheBlobLeansTheWayTheLightFallsByTheCastersHeight) {
    EXPECT_EQ(BlobLean({0.0f, -1.0f, 0.0f}, 1.0f), Vec3{});
    EXPECT_EQ(BlobLean({0.0f, 1.0f, 0.0f}, 1.0f), Vec3{}) << "a light from below casts nothing";
    const Vec3 halfway = BlobLean(Vec3{1.0f, -2.0f, 0.0f}.Normalized(), 1.0f);
    EXPECT_NEAR(halfway.x, 0.5f, 1e-5f);
    EXPECT_NEAR(BlobLean(Vec3{1.0f, -0.1f, 0.0f}.Normalized(), 1.0f).x, 1.0f, 1e-5f)
        << "a low sun's lean is capped";

    BlobStyle leaning = kStyle;
    leaning.lean = {0.5f, 0.0f, 0.0f};
    std::vector<OverlayVertex> out;
    AppendBlobShadow({Primitive::Sphere, {0.0f, 2.0f, 0.0f}, Quat{}, Vec3::One(), Color{}, true},
                     leaning, out);
    const Footprint f = Measure(out);
    EXPECT_NEAR((f.minX + f.maxX) * 0.5f, 1.0f, 1e-4f);
    EXPECT_NEAR((f.minZ + f.maxZ) * 0.5f, 0.0f, 1e-4f);
}

TEST(BlobShadowDrawingTest, GroundPiecesPlanesAndAnUnsetColourDrawNone) {
    std::vector<OverlayVertex> out;
    // A path tile whose top is the ground.
    AppendBlobShadow(
        {Primitive::Box, {0.0f, -0.5f, 0.0f}, Quat{}, {4.0f, 1.0f, 10.0f}, Color{}, true}, kStyle,
        out);
    AppendBlobShadow({Primitive::Plane, {0.0f, 1.0f, 0.0f}, Quat{}, Vec3::One(), Color{}, true},
                     kStyle, out);
    BlobStyle unset = kStyle;
    unset.color.a = 0.0f;
    AppendBlobShadow({Primitive::Box, {0.0f, 1.0f, 0.0f}, Quat{}, Vec3::One(), Color{}, true},
                     unset, out);
    EXPECT_TRUE(out.empty());
}

// In a frame: blobs only where the light casts no shadows, only under casters, none under the
// skater (it has its own), and ahead of the lines in the overlay.
TEST(BlobShadowDrawingTest, TheFrameDrawsBlobsOnlyWithShadowMapsOff) {
    SceneRig rig;
    rig.TopDownCamera(5.0f);
    Light& sun = rig.Sun({90.0f, 0.0f, 0.0f}, ShadowMode::None);
    sun.blobColor = kStyle.color;
    rig.Add(Primitive::Box, {0.0f, 0.5f, 0.0f}, Vec3::One(), Color{});
    rig.Add(Primitive::Box, {2.0f, 0.5f, 0.0f}, Vec3::One(), Color{}).castShadows = false;
    MeshRenderer& skater = rig.Add(Primitive::Capsule, {-2.0f, 0.5f, 0.0f}, Vec3::One(), Color{});
    skater.GetGameObject().AddComponent<Animator>()->controller = SkaterAnimator::kController;
    rig.Frame();
    FrameBuilder builder;
    FrameData frame;
    builder.Build(rig.TheScene(), frame);
    ASSERT_FALSE(frame.overlay.empty());
    const Footprint f = Measure(frame.overlay);
    EXPECT_GT(f.minX, -1.5f) << "nothing under the skater";
    EXPECT_LT(f.maxX, 1.5f) << "nothing under the box that casts no shadow";

    sun.shadows = ShadowMode::Soft;
    builder.Build(rig.TheScene(), frame);
    EXPECT_TRUE(frame.overlay.empty());
}

}  // namespace
}  // namespace Halbrook::Desktop
