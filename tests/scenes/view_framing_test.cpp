// What the player sees of the course, on every screen shape from a tall phone to a landscape
// window: the picture is drawn through the perspective view camera, with the skater in the
// lower third, the course's whole width in view where the skater is, and the horizon near the
// top; touches keep mapping through the orthographic main camera.
#include <gtest/gtest.h>

#include <string>

#include "flow/injector.h"
#include "flow/player_elements.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "scenes/gameplay_scene_rig.h"

namespace Halbrook {
namespace {

struct ScreenShape {
    const char* name;
    int width;
    int height;
};

class ViewFramingTest : public Testing::GameplaySceneRig,
                        public ::testing::WithParamInterface<ScreenShape> {};

TEST_P(ViewFramingTest, TheSkaterRidesLowWithTheCoursesWidthInViewAndTheHorizonHigh) {
    engine.GetInput().screenWidth = GetParam().width;
    engine.GetInput().screenHeight = GetParam().height;
    Load(std::string("framing"));
    Wait(30);
    const Scene& scene = *engine.ActiveScene();
    const Camera* view = Camera::Drawn(scene);
    ASSERT_NE(view, nullptr);
    ASSERT_NE(view, Camera::Main(scene));
    EXPECT_FALSE(view->orthographic);
    EXPECT_TRUE(Camera::Main(scene)->orthographic);

    const float width = static_cast<float>(GetParam().width);
    const float height = static_cast<float>(GetParam().height);
    const Vec3 skater = Player().GetGameObject().GetTransform().Position();
    const Vec3 onScreen = view->WorldToScreenPoint(skater);
    EXPECT_GT(onScreen.y, height * 0.15f) << "skater at " << onScreen;
    EXPECT_LT(onScreen.y, height / 3.0f) << "skater at " << onScreen;

    // The course runs from x 0 to 10; its edges where the skater is, and 6 m behind.
    for (const float behind : {0.0f, 6.0f}) {
        for (const float x : {0.0f, 10.0f}) {
            const Vec3 edge = view->WorldToScreenPoint({x, 0.0f, skater.z - behind});
            EXPECT_GE(edge.x, 0.0f) << "edge x " << x << ", " << behind << " m behind";
            EXPECT_LE(edge.x, width) << "edge x " << x << ", " << behind << " m behind";
            EXPECT_GE(edge.y, 0.0f) << "edge x " << x << ", " << behind << " m behind";
        }
    }

    // 60 m ahead, where the obstacles come from, is well up the screen, still below the top.
    const Vec3 ahead = view->WorldToScreenPoint({5.0f, 0.0f, skater.z + 60.0f});
    EXPECT_GT(ahead.y, height * 0.6f) << ahead;
    EXPECT_LT(ahead.y, height * 0.9f) << ahead;
}

INSTANTIATE_TEST_SUITE_P(Screens, ViewFramingTest,
                         ::testing::Values(ScreenShape{"Tall", 900, 2100},
                                           ScreenShape{"Phone", 1080, 1920},
                                           ScreenShape{"Small", 540, 960},
                                           ScreenShape{"Landscape", 1280, 720}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Halbrook
