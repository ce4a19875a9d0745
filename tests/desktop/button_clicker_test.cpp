/*
 * Feeds a ButtonClicker hand-made frames of mouse and touch input and compares the button names it
 * leaves in the input's clicks with those expected. The fixture lays two overlapping buttons on a
 * 1080 by 1920 screen and runs one frame of the rig before any input. A tap takes two calls, a
 * press and then a release, and the one clicker has to remember the press between them.
 */
#include "platform/desktop/button_clicker.h"

#include <gtest/gtest.h>

#include "platform/ui/button.h"
#include "scene_rig.h"

namespace Halbrook::Desktop {
namespace {

using Testing::SceneRig;

class ButtonClickerTest : public ::testing::Test {
  protected:
    ButtonClickerTest() {
        // Centred at (540, 960), this covers x 340 to 740 and y 860 to 1060; the corner button
        // covers x 598 to 698. A tap at x 400 therefore meets the play button alone.
        play_ = AddButton("PlayButton", {0.5f, 0.5f}, {400.0f, 200.0f});
        // Overlaps the play button's right half and was made later: it is on top.
        AddButton("Corner", {0.6f, 0.5f}, {100.0f, 100.0f});
        rig_.Frame();
    }

    Button* AddButton(const std::string& name, Vec2 anchor, Vec2 size) {
        GameObject& object = rig_.TheScene().CreateObject(name);
        Button* button = object.AddComponent<Button>();
        button->anchor = anchor;
        button->size = size;
        return button;
    }

    std::vector<std::string> Frame(const std::function<void(InputState&)>& finger) {
        InputState& input = rig_.engine.GetInput();
        // The input belongs to the engine and outlives this call, so the last frame's events go
        // before new ones are written.
        input.ClearFrameEvents();
        finger(input);
        clicker_.Feed(rig_.TheScene(), input);
        return input.clicks;
    }
    std::vector<std::string> MouseDown(Vec2 at) {
        return Frame([&](InputState& input) {
            input.mouseDown = input.mouseHeld = true;
            input.mousePosition = at;
        });
    }
    std::vector<std::string> MouseUp(Vec2 at) {
        return Frame([&](InputState& input) {
            input.mouseUp = true;
            input.mousePosition = at;
        });
    }

    SceneRig rig_{1080, 1920};
    ButtonClicker clicker_;
    Button* play_;
};

TEST_F(ButtonClickerTest, APressAndReleaseOnAButtonClicksItByName) {
    EXPECT_TRUE(MouseDown({400.0f, 960.0f}).empty());
    // The release is 20 pixels across and 40 down from the press but still inside the button,
    // which is enough.
    EXPECT_EQ(MouseUp({420.0f, 1000.0f}), std::vector<std::string>{"PlayButton"});
}

TEST_F(ButtonClickerTest, ReleasingOffTheButtonClicksNothing) {
    MouseDown({400.0f, 960.0f});
    EXPECT_TRUE(MouseUp({100.0f, 100.0f}).empty());
    MouseDown({100.0f, 100.0f});
    EXPECT_TRUE(MouseUp({400.0f, 960.0f}).empty());
}

TEST_F(ButtonClickerTest, TheButtonOnTopTakesTheTap) {
    MouseDown({648.0f, 960.0f});
    EXPECT_EQ(MouseUp({648.0f, 960.0f}), std::vector<std::string>{"Corner"});
}

TEST_F(ButtonClickerTest, HiddenOrNonInteractableButtonsTakeNoTap) {
    play_->interactable = false;
    MouseDown({400.0f, 960.0f});
    EXPECT_TRUE(MouseUp({400.0f, 960.0f}).empty());
    // Made interactable again, so that only being inactive can stop the second tap.
    play_->interactable = true;
    play_->GetGameObject().SetActive(false);
    MouseDown({400.0f, 960.0f});
    EXPECT_TRUE(MouseUp({400.0f, 960.0f}).empty());
}

TEST_F(ButtonClickerTest, TheFirstTouchClicksToo) {
    Frame([](InputState& input) {
        input.touches.push_back({TouchPhase::Began, {400.0f, 960.0f}});
    });
    const auto clicks = Frame([](InputState& input) {
        input.touches.push_back({TouchPhase::Ended, {410.0f, 960.0f}});
    });
    EXPECT_EQ(clicks, std::vector<std::string>{"PlayButton"});
}

}  // namespace
}  // namespace Halbrook::Desktop
