#include "platform/ui/widget.h"

#include <gtest/gtest.h>

#include "platform/render/one_scene_fixture.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"

namespace Halbrook {
namespace {

class WidgetTest : public Testing::OneSceneTest {};

TEST_F(WidgetTest, ThePositionIsTheAnchorOnTheScreenPlusTheOffset) {
    Image& marker = *scene().CreateObject("Marker").AddComponent<Image>();
    marker.anchor = {1.0f, 0.0f};
    marker.offset = {-50.0f, 40.0f};
    EXPECT_EQ(marker.ScreenPosition(), Vec2(1030.0f, 40.0f));

    // The anchor keeps the widget at the screen's edge when the screen changes.
    engine.GetInput().screenWidth = 720;
    EXPECT_EQ(marker.ScreenPosition(), Vec2(670.0f, 40.0f));

    marker.SetScreenPosition({100.0f, 200.0f});
    EXPECT_EQ(marker.ScreenPosition(), Vec2(100.0f, 200.0f));
    EXPECT_EQ(marker.anchor, Vec2(1.0f, 0.0f));
}

// A phone's screen with a notch at the top, a home indicator at the bottom and, held on its
// side, a camera cut-out on the left.
constexpr SafeAreaInsets kPhoneInsets{30.0f, 90.0f, 10.0f, 60.0f};

struct AreaCase {
    const char* what;
    WidgetArea area;
    Vec2 anchor;
    Vec2 offset;
    Vec2 expected;  // on a 1080 x 1920 screen with kPhoneInsets
};

void PrintTo(const AreaCase& c, std::ostream* out) {
    *out << c.what;
}

class WidgetAreaTest : public Testing::OneSceneTest,
                       public ::testing::WithParamInterface<AreaCase> {};

TEST_P(WidgetAreaTest, AnchorsInsideItsArea) {
    const AreaCase& c = GetParam();
    Image& widget = *scene().CreateObject("Widget").AddComponent<Image>();
    widget.area = c.area;
    widget.anchor = c.anchor;
    widget.offset = c.offset;
    engine.GetInput().safeArea = kPhoneInsets;
    EXPECT_EQ(widget.ScreenPosition(), c.expected);

    // Without insets both areas are the whole screen.
    engine.GetInput().safeArea = {};
    EXPECT_EQ(widget.ScreenPosition(), Vec2(c.anchor.x * 1080.0f, c.anchor.y * 1920.0f) + c.offset);
}

INSTANTIATE_TEST_SUITE_P(
    Insets, WidgetAreaTest,
    ::testing::Values(
        // A corner button keeps its margin from the safe corner: in by the right and top insets.
        AreaCase{"top-right button",
                 WidgetArea::Safe,
                 {1.0f, 1.0f},
                 {-144.0f, -74.0f},
                 {1080.0f - 10.0f - 144.0f, 1920.0f - 90.0f - 74.0f}},
        AreaCase{"bottom-left marker", WidgetArea::Safe, {0.0f, 0.0f}, {}, {30.0f, 60.0f}},
        // Fractions are of the safe rectangle: 1040 x 1770 from (30, 60).
        AreaCase{"centred label", WidgetArea::Safe, {0.5f, 0.5f}, {}, {550.0f, 945.0f}},
        AreaCase{"stamina bar", WidgetArea::Safe, {0.5f, 0.1f}, {}, {550.0f, 237.0f}},
        // A full-screen dim stays centred on the whole screen, and an edge glow at its edge.
        AreaCase{"full-screen dim", WidgetArea::Screen, {0.5f, 0.5f}, {}, {540.0f, 960.0f}},
        AreaCase{"bottom edge glow", WidgetArea::Screen, {0.5f, 0.0f}, {}, {540.0f, 0.0f}}));

TEST_F(WidgetTest, InsetsThatMeetSqueezeTheSafeAreaToALine) {
    Image& label = *scene().CreateObject("Label").AddComponent<Image>();
    label.anchor = {0.25f, 0.75f};
    engine.GetInput().safeArea = {700.0f, 1200.0f, 500.0f, 900.0f};
    EXPECT_EQ(label.ScreenPosition(), Vec2(700.0f, 900.0f));
}

TEST_F(WidgetTest, ContainsTheRectangleAroundItsCentre) {
    Image& panel = *scene().CreateObject("Panel").AddComponent<Image>();
    panel.anchor = {0.0f, 0.0f};
    panel.offset = {100.0f, 100.0f};
    panel.size = {40.0f, 20.0f};
    EXPECT_TRUE(panel.Contains({100.0f, 100.0f}));
    EXPECT_TRUE(panel.Contains({120.0f, 90.0f}));
    EXPECT_FALSE(panel.Contains({121.0f, 100.0f}));
    EXPECT_FALSE(panel.Contains({100.0f, 111.0f}));
}

TEST_F(WidgetTest, VisibleOnlyWhileEnabledOnAnActiveObject) {
    GameObject& panel = scene().CreateObject("Panel");
    Image& arrow = *scene().CreateObject("Arrow", &panel).AddComponent<Image>();
    EXPECT_TRUE(arrow.IsVisible());
    arrow.SetEnabled(false);
    EXPECT_FALSE(arrow.IsVisible());
    arrow.SetEnabled(true);
    panel.SetActive(false);
    EXPECT_FALSE(arrow.IsVisible());
}

}  // namespace
}  // namespace Halbrook
