#include "platform/input/replay_source.h"

#include <gtest/gtest.h>

#include <optional>

#include <string>
#include <vector>

#include "replay_test_support.h"

namespace Halbrook {
namespace {

using Testing::ParseReplay;
using Testing::SameInput;

constexpr const char* kScript =
    "2 touch began 10 20\n"
    "2 touch moved 30 40\n"
    "2 mouse down 5 6\n"
    "2 mouse up 5 6\n"
    "4 tilt 0.5\n"
    "4 click ConfirmButton\n"
    "4 click ConfirmButton\n"
    "6 back\n"
    "8 tilt -0.25 1 2\n"
    "9 mouse held 7 8\n";

TEST(ReplaySourceTest, AnEventHoldsForItsOwnFrameOnly) {
    ReplaySource source(ParseReplay(kScript));
    InputState state;
    // Whatever the last frame left behind is cleared.
    state.touches.push_back({TouchPhase::Moved, {1, 1}});
    state.clicks.push_back("Stale");
    state.backPressed = true;

    source.Fill(2, state);
    ASSERT_EQ(state.touches.size(), 2u);
    EXPECT_EQ(state.touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(state.touches[0].position, Vec2(10, 20));
    EXPECT_EQ(state.touches[1].phase, TouchPhase::Moved);
    EXPECT_TRUE(state.mouseDown);
    EXPECT_FALSE(state.mouseHeld);
    EXPECT_TRUE(state.mouseUp);
    EXPECT_EQ(state.mousePosition, Vec2(5, 6));
    EXPECT_TRUE(state.clicks.empty());
    EXPECT_FALSE(state.backPressed);

    source.Fill(3, state);
    EXPECT_TRUE(state.touches.empty());
    EXPECT_FALSE(state.mouseDown || state.mouseHeld || state.mouseUp);
    EXPECT_EQ(state.mousePosition, Vec2(5, 6));  // the pointer stays where it was

    source.Fill(4, state);
    EXPECT_EQ(state.clicks, (std::vector<std::string>{"ConfirmButton", "ConfirmButton"}));
    source.Fill(6, state);
    EXPECT_TRUE(state.backPressed);
    EXPECT_TRUE(state.clicks.empty());
    source.Fill(7, state);
    EXPECT_FALSE(state.backPressed);
    source.Fill(9, state);
    EXPECT_TRUE(state.mouseHeld);
    EXPECT_EQ(state.mousePosition, Vec2(7, 8));
    EXPECT_EQ(source.LastFrame(), 9);
}

TEST(ReplaySourceTest, ATiltHoldsUntilTheNextTilt) {
    ReplaySource source(ParseReplay(kScript));
    const std::vector<std::pair<int64_t, Vec3>> expected = {
        {0, Vec3()},       {3, Vec3()},         {4, {0.5f, 0, 0}},
        {7, {0.5f, 0, 0}}, {8, {-0.25f, 1, 2}}, {1000, {-0.25f, 1, 2}},
    };
    InputState state;
    state.acceleration = {9, 9, 9};  // not the replay's: overwritten from the first frame
    for (const auto& [frame, acceleration] : expected) {
        source.Fill(frame, state);
        EXPECT_EQ(state.acceleration, acceleration) << "frame " << frame;
    }
    // Jumping back gives the tilt in force at that frame, not the last one filled.
    source.Fill(5, state);
    EXPECT_EQ(state.acceleration, Vec3(0.5f, 0, 0));
    source.Fill(1, state);
    EXPECT_EQ(state.acceleration, Vec3());
}

TEST(ReplaySourceTest, ADeviceHoldsUntilTheNextAndTheDesktopComesBeforeTheFirst) {
    ReplaySource source(ParseReplay("3 device touch\n3 focus lost\n7 device desktop\n"));
    const std::vector<std::pair<int64_t, bool>> expected = {
        {0, false}, {2, false}, {3, true}, {6, true}, {7, false}, {1000, false}, {4, true},
    };
    InputState state;
    state.touchScreen = true;  // not the replay's: overwritten from the first frame
    for (const auto& [frame, touchScreen] : expected) {
        source.Fill(frame, state);
        EXPECT_EQ(state.touchScreen, touchScreen) << "frame " << frame;
    }
}

TEST(ReplaySourceTest, AFocusLossHoldsForItsOwnFrameOnly) {
    ReplaySource source(ParseReplay("3 focus lost\n"));
    InputState state;
    for (const int64_t frame : {2, 3, 4}) {
        source.Fill(frame, state);
        EXPECT_EQ(state.focusLost, frame == 3) << "frame " << frame;
    }
}

TEST(ReplaySourceTest, AFrameTimeHoldsUntilTheNextAndNoneIsGivenBeforeTheFirst) {
    ReplaySource source(ParseReplay("2 time 0.02\n2 back\n5 time 0.1\n9 back\n"));
    const std::vector<std::pair<int64_t, std::optional<float>>> expected = {
        {0, std::nullopt}, {1, std::nullopt}, {2, 0.02f}, {4, 0.02f}, {5, 0.1f}, {1000, 0.1f},
    };
    for (const auto& [frame, seconds] : expected)
        EXPECT_EQ(source.FrameSeconds(frame), seconds) << "frame " << frame;
    InputState state;
    source.Fill(5, state);
    EXPECT_FALSE(state.backPressed);
    EXPECT_FALSE(ReplaySource(ParseReplay("3 back\n")).FrameSeconds(3));
}

TEST(ReplaySourceTest, LeavesTheScreenSizeAlone) {
    ReplaySource source(ParseReplay(kScript));
    InputState state;
    state.screenWidth = 720;
    state.screenHeight = 1280;
    InputState before = state;
    source.Fill(0, state);
    EXPECT_TRUE(SameInput(state, before));
}

}  // namespace
}  // namespace Halbrook
