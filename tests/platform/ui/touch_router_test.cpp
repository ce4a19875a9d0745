#include "platform/ui/touch_router.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/input/input_state.h"
#include "platform/render/one_scene_fixture.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Halbrook {
namespace {

constexpr Vec2 kOnPlay{400.0f, 960.0f};
constexpr Vec2 kOnCorner{648.0f, 960.0f};
constexpr Vec2 kOnCourse{100.0f, 100.0f};

class TouchRouterTest : public Testing::OneSceneTest {
  protected:
    void SetUp() override {
        OneSceneTest::SetUp();
        play_ = AddWidget<Button>("PlayButton", {0.5f, 0.5f}, {400.0f, 200.0f});
        // Overlaps the play button's right half and was made later: it is on top.
        AddWidget<Button>("Corner", {0.6f, 0.5f}, {100.0f, 100.0f});
        engine.Frame(0.02f);
    }

    template <class T>
    T* AddWidget(const std::string& name, Vec2 anchor, Vec2 size) {
        T* widget = scene().CreateObject(name).AddComponent<T>();
        widget->anchor = anchor;
        widget->size = size;
        return widget;
    }

    // One frame of `finger` through the router as the live device's input: what the widgets
    // clicked, and what is left of the finger for the game's touch readers.
    struct Routed {
        std::vector<std::string> clicks;
        std::vector<Touch> touches;
        bool mouseDown = false, mouseHeld = false, mouseUp = false;
    };
    Routed Frame(const std::function<void(InputState&)>& finger, bool live = true) {
        InputState& input = engine.GetInput();
        input.ClearFrameEvents();
        finger(input);
        router_.Claim(scene(), input, live);
        router_.HandOver(input);
        return {input.clicks, input.touches, input.mouseDown, input.mouseHeld, input.mouseUp};
    }
    Routed Mouse(bool down, bool held, bool up, Vec2 at) {
        return Frame([&](InputState& input) {
            input.mouseDown = down;
            input.mouseHeld = held;
            input.mouseUp = up;
            input.mousePosition = at;
        });
    }
    Routed Tap(Vec2 down, Vec2 up) {
        Mouse(true, true, false, down);
        Mouse(false, true, false, (down + up) * 0.5f);
        return Mouse(false, false, true, up);
    }
    Routed Touching(TouchPhase phase, Vec2 at) {
        return Frame([&](InputState& input) { input.touches.push_back({phase, at}); });
    }

    TouchRouter router_;
    Button* play_ = nullptr;
};

TEST_F(TouchRouterTest, ATapOnAButtonClicksItAndNeverReachesTheCourse) {
    const Routed down = Mouse(true, true, false, kOnPlay);
    EXPECT_TRUE(down.clicks.empty());
    EXPECT_FALSE(down.mouseDown || down.mouseHeld);
    EXPECT_FALSE(Mouse(false, true, false, {0.0f, 0.0f}).mouseHeld);
    const Routed up = Mouse(false, false, true, {420.0f, 1000.0f});
    EXPECT_EQ(up.clicks, std::vector<std::string>{"PlayButton"});
    EXPECT_FALSE(up.mouseUp);
    // The next press on the course is the course's again.
    EXPECT_TRUE(Mouse(true, true, false, kOnCourse).mouseDown);
}

TEST_F(TouchRouterTest, ATouchOnAButtonIsTheButtonsAloneFromBeganToEnded) {
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved}) {
        EXPECT_TRUE(
            Touching(phase, phase == TouchPhase::Began ? kOnPlay : kOnCourse).touches.empty());
    }
    const Routed ended = Touching(TouchPhase::Ended, {410.0f, 960.0f});
    EXPECT_TRUE(ended.touches.empty());
    EXPECT_EQ(ended.clicks, std::vector<std::string>{"PlayButton"});
    // A cancelled touch clicks nothing and frees the finger too.
    Touching(TouchPhase::Began, kOnPlay);
    EXPECT_TRUE(Touching(TouchPhase::Cancelled, kOnPlay).clicks.empty());
    EXPECT_EQ(Touching(TouchPhase::Began, kOnCourse).touches.size(), 1u);
}

TEST_F(TouchRouterTest, ASwipeFromTheCourseOverAButtonPressesNothing) {
    EXPECT_EQ(Touching(TouchPhase::Began, kOnCourse).touches.size(), 1u);
    EXPECT_EQ(Touching(TouchPhase::Moved, kOnPlay).touches.size(), 1u);
    const Routed ended = Touching(TouchPhase::Ended, kOnPlay);
    EXPECT_EQ(ended.touches.size(), 1u);
    EXPECT_TRUE(ended.clicks.empty());
}

TEST_F(TouchRouterTest, WhichButtonATapClicks) {
    struct Case {
        const char* what;
        Vec2 down, up;
        std::vector<std::string> clicks;
    };
    const std::vector<Case> cases = {
        {"released off the button", kOnPlay, kOnCourse, {}},
        {"pressed off it, released on it", kOnCourse, kOnPlay, {}},
        {"the one on top", kOnCorner, kOnCorner, {"Corner"}},
        {"pressed on one, released on another", kOnPlay, kOnCorner, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tap(c.down, c.up).clicks, c.clicks) << c.what;
    }
}

TEST_F(TouchRouterTest, HiddenButtonsLetTouchesThroughAndDisabledOnesKeepThem) {
    play_->interactable = false;
    // A button that takes no clicks still stands on the screen: the course does not get it.
    const Routed onDisabled = Tap(kOnPlay, kOnPlay);
    EXPECT_TRUE(onDisabled.clicks.empty());
    EXPECT_FALSE(onDisabled.mouseUp);
    play_->interactable = true;
    play_->GetGameObject().SetActive(false);
    EXPECT_TRUE(Mouse(true, true, false, kOnPlay).mouseDown);
}

TEST_F(TouchRouterTest, LabelsAndPlainImagesLetTouchesThroughPanelsKeepThem) {
    AddWidget<Text>("Score", {0.5f, 0.1f}, {600.0f, 200.0f});
    Image* panel = AddWidget<Image>("Panel", {0.5f, 0.2f}, {600.0f, 200.0f});
    EXPECT_TRUE(Mouse(true, true, false, {540.0f, 192.0f}).mouseDown);  // the label
    Mouse(false, false, true, {540.0f, 192.0f});
    EXPECT_TRUE(Mouse(true, true, false, {540.0f, 384.0f}).mouseDown);  // a plain image
    Mouse(false, false, true, {540.0f, 384.0f});
    panel->touches = WidgetTouches::Block;
    EXPECT_FALSE(Mouse(true, true, false, {540.0f, 384.0f}).mouseDown);
}

TEST_F(TouchRouterTest, AModalScreenOwnsEveryTouchButTheButtonsDrawnAboveIt) {
    Image* screen = AddWidget<Image>("AdScreen", {0.5f, 0.5f}, {10.0f, 10.0f});
    screen->touches = WidgetTouches::Modal;
    AddWidget<Button>("CloseButton", {0.9f, 0.9f}, {100.0f, 100.0f});
    // Beneath it: nothing to press, and nothing for the course, far outside its rectangle too.
    EXPECT_TRUE(Tap(kOnPlay, kOnPlay).clicks.empty());
    EXPECT_FALSE(Mouse(true, true, false, kOnCourse).mouseDown);
    Mouse(false, false, true, kOnCourse);
    EXPECT_EQ(Tap({972.0f, 1728.0f}, {972.0f, 1728.0f}).clicks,
              std::vector<std::string>{"CloseButton"});
    // A click by name (a replay's) on a button beneath the screen is not made either.
    const auto named = [](std::vector<std::string> names) {
        return [names](InputState& input) { input.clicks = names; };
    };
    EXPECT_EQ(Frame(named({"PlayButton", "CloseButton", "Unknown"}), false).clicks,
              (std::vector<std::string>{"CloseButton", "Unknown"}));
    screen->GetGameObject().SetActive(false);
    EXPECT_EQ(Frame(named({"PlayButton"}), false).clicks, std::vector<std::string>{"PlayButton"});
}

TEST_F(TouchRouterTest, AReplaysTapsDecideTheOwnerButBringTheirOwnClicks) {
    Frame([](InputState& input) { input.touches.push_back({TouchPhase::Began, kOnPlay}); }, false);
    const Routed ended = Frame(
        [](InputState& input) {
            input.touches.push_back({TouchPhase::Ended, kOnPlay});
            input.clicks.push_back("PlayButton");
        },
        false);
    EXPECT_EQ(ended.clicks, std::vector<std::string>{"PlayButton"});
    EXPECT_TRUE(ended.touches.empty());
}

}  // namespace
}  // namespace Halbrook
