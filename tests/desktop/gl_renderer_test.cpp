// The renderer drawing real frames with Mesa's OpenGL on a virtual display.
#include "platform/desktop/gl_renderer.h"

#include <gtest/gtest.h>

#include <memory>

#include "picture.h"
#include "platform/desktop/frame_builder.h"
#include "platform/desktop/offscreen_target.h"
#include "platform/desktop/sdl_window.h"
#include "scene_rig.h"
#include "xvfb_server.h"

namespace Halbrook::Desktop::Testing {
namespace {

constexpr int kSize = 400;

class GlRendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        HALBROOK_REQUIRE_XVFB();
        XvfbServer::Shared().UseInThisProcess();
        WindowSettings settings;
        settings.width = settings.height = kSize;
        settings.hidden = true;
        window_ = std::make_unique<SdlWindow>(settings);
        target_ = std::make_unique<OffscreenTarget>(kSize, kSize);
        renderer_ = std::make_unique<GlRenderer>(ShaderDialect::Glsl330Core);
    }

    RenderStats Draw(SceneRig& rig) {
        rig.Frame();
        FrameData frame;
        builder_.Build(rig.TheScene(), frame);
        return renderer_->Draw(frame, kSize, kSize, target_->Framebuffer());
    }

    // The brightness (sum of channels) where the world point `p` lands in the picture.
    static int BrightnessAt(const RgbaImage& image, const Camera& camera, Vec3 p) {
        const Vec3 screen = camera.WorldToScreenPoint(p);
        const Rgb c = PixelAt(image, static_cast<int>(screen.x),
                              image.height - 1 - static_cast<int>(screen.y));
        return c.r + c.g + c.b;
    }

    std::unique_ptr<SdlWindow> window_;
    std::unique_ptr<OffscreenTarget> target_;
    std::unique_ptr<GlRenderer> renderer_;
    FrameBuilder builder_;
};

// A white floor with a tall pillar, lit from high up towards +z: the pillar's shadow falls on
// the floor on its +z side.
struct ShadowScene {
    explicit ShadowScene(ShadowMode mode) {
        camera = &rig.TopDownCamera(1.0f);
        rig.Sun({60.0f, 0.0f, 0.0f}, mode);
        rig.Add(Primitive::Box, {0.0f, -0.5f, 0.0f}, {20.0f, 1.0f, 20.0f}, Color{});
        rig.Add(Primitive::Box, {-1.0f, 2.0f, -1.0f}, {0.5f, 4.0f, 0.5f},
                Color{0.2f, 0.3f, 0.9f, 1.0f});
    }
    SceneRig rig{kSize, kSize};
    Camera* camera = nullptr;
};

TEST_F(GlRendererTest, ShadowsFollowTheLightsShadowMode) {
    const Vec3 inShadow{-1.0f, 0.0f, 0.5f};
    const Vec3 inLight{0.5f, 0.0f, 0.5f};
    for (const ShadowMode mode : {ShadowMode::None, ShadowMode::Hard, ShadowMode::Soft}) {
        SCOPED_TRACE(kShadowModeNames[static_cast<int>(mode)]);
        ShadowScene scene(mode);
        Draw(scene.rig);
        const RgbaImage image = target_->Read();
        const int shadowed = BrightnessAt(image, *scene.camera, inShadow);
        const int lit = BrightnessAt(image, *scene.camera, inLight);
        if (mode == ShadowMode::None) {
            // Only the surfaces' grain (a few percent) tells the two apart.
            EXPECT_NEAR(shadowed, lit, lit * 0.04);
        } else {
            EXPECT_LT(shadowed, lit * 0.8) << "the pillar casts no shadow";
        }
    }
}

// Across the shadow's side edge, the pixels that are neither fully lit nor fully shadowed.
int PenumbraPixels(const RgbaImage& image, const Camera& camera) {
    const Vec3 from = camera.WorldToScreenPoint({-1.0f, 0.0f, 0.5f});
    const Vec3 to = camera.WorldToScreenPoint({-0.5f, 0.0f, 0.5f});
    const int y = image.height - 1 - static_cast<int>(from.y);
    int low = 1000;
    int high = 0;
    std::vector<int> row;
    for (int x = static_cast<int>(from.x); x <= static_cast<int>(to.x); ++x) {
        const Rgb c = PixelAt(image, x, y);
        row.push_back(c.r + c.g + c.b);
        low = std::min(low, row.back());
        high = std::max(high, row.back());
    }
    int between = 0;
    for (const int b : row)
        between += b > low + 8 && b < high - 8 ? 1 : 0;
    return between;
}

TEST_F(GlRendererTest, SoftShadowsHaveAWiderEdgeThanHardOnes) {
    ShadowScene hard(ShadowMode::Hard);
    Draw(hard.rig);
    const int hardEdge = PenumbraPixels(target_->Read(), *hard.camera);
    ShadowScene soft(ShadowMode::Soft);
    Draw(soft.rig);
    const int softEdge = PenumbraPixels(target_->Read(), *soft.camera);
    EXPECT_GT(softEdge, hardEdge);
}

TEST_F(GlRendererTest, DrawCallsDoNotGrowWithTheNumberOfPieces) {
    auto drawCalls = [&](int piecesPerKind) {
        SceneRig rig(kSize, kSize);
        rig.TopDownCamera(10.0f);
        rig.Sun({50.0f, -30.0f, 0.0f}, ShadowMode::Soft);
        for (int i = 0; i < piecesPerKind; ++i) {
            const Vec3 at{static_cast<float>(i % 15) - 7.0f, 0.5f,
                          static_cast<float>(i / 15) - 7.0f};
            rig.Add(Primitive::Box, at, Vec3::One() * 0.5f, Color{1.0f, 0.4f, 0.2f, 1.0f});
            rig.Add(Primitive::Sphere, at + Vec3{0.0f, 1.0f, 0.0f}, Vec3::One() * 0.4f, Color{});
        }
        const RenderStats stats = Draw(rig);
        EXPECT_EQ(stats.instances, static_cast<std::size_t>(2 * piecesPerKind));
        return stats.drawCalls;
    };
    const int few = drawCalls(3);
    EXPECT_EQ(drawCalls(200), few);
    // Two primitives, each drawn once into the shadow map and once into the picture, and the
    // sky behind them.
    EXPECT_EQ(few, 5);
}

TEST_F(GlRendererTest, PrimitivesShowTheirColoursWhereTheyStand) {
    SceneRig rig(kSize, kSize);
    Camera& camera = rig.TopDownCamera(5.0f);
    rig.Sun({90.0f, 0.0f, 0.0f}, ShadowMode::None);
    const Color red{0.9f, 0.1f, 0.1f, 1.0f};
    const Color green{0.1f, 0.8f, 0.2f, 1.0f};
    rig.Add(Primitive::Box, {-2.0f, 0.5f, 0.0f}, Vec3::One(), red);
    rig.Add(Primitive::Sphere, {2.0f, 0.5f, 2.0f}, Vec3::One(), green);
    Draw(rig);
    const RgbaImage image = target_->Read();
    auto colourAt = [&](Vec3 p) {
        const Vec3 s = camera.WorldToScreenPoint(p);
        return PixelAt(image, static_cast<int>(s.x), image.height - 1 - static_cast<int>(s.y));
    };
    const Rgb onBox = colourAt({-2.0f, 1.0f, 0.0f});
    EXPECT_GT(onBox.r, 200);
    EXPECT_LT(onBox.g, 60);
    const Rgb onSphere = colourAt({2.0f, 1.0f, 2.0f});
    EXPECT_GT(onSphere.g, 170);
    EXPECT_LT(onSphere.r, 60);
    // +x is to the right of the picture and +z up it, as on the game's screen.
    EXPECT_LT(camera.WorldToScreenPoint({-2.0f, 0.0f, 0.0f}).x, kSize / 2.0f);
}

}  // namespace
}  // namespace Halbrook::Desktop::Testing
