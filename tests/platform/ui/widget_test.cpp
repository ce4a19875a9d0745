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
