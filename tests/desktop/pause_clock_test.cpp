#include "platform/desktop/pause_clock.h"

#include <gtest/gtest.h>

namespace Halbrook::Desktop {
namespace {

TEST(PauseClockTest, AFrameLastsTheRealTimeSinceTheLastOne) {
    PauseClock clock;
    EXPECT_DOUBLE_EQ(clock.Tick(100.0), PauseClock::kFirstFrame);
    EXPECT_DOUBLE_EQ(clock.Tick(100.02), 100.02 - 100.0);
    EXPECT_DOUBLE_EQ(clock.Tick(100.05), 100.05 - 100.02);
}

// A phone's app in the background: minimised or unfocused, the game stops, and the time away
// does not come back as one long frame.
TEST(PauseClockTest, ResumesWithoutAJumpAfterEitherKindOfPause) {
    for (const bool minimise : {true, false}) {
        SCOPED_TRACE(minimise ? "minimised" : "unfocused");
        PauseClock clock;
        clock.Tick(10.0);
        clock.Tick(10.02);
        if (minimise) {
            clock.SetMinimized(true);
        } else {
            clock.SetFocused(false);
        }
        EXPECT_TRUE(clock.Paused());
        if (minimise) {
            clock.SetMinimized(false);
        } else {
            clock.SetFocused(true);
        }
        EXPECT_FALSE(clock.Paused());
        EXPECT_NEAR(clock.Tick(70.0), 0.02, 1e-9);
        EXPECT_NEAR(clock.Tick(70.016), 0.016, 1e-9);
    }
}

TEST(PauseClockTest, StaysPausedWhileEitherReasonHolds) {
    PauseClock clock;
    clock.SetMinimized(true);
    clock.SetFocused(false);
    clock.SetMinimized(false);
    EXPECT_TRUE(clock.Paused());
    clock.SetFocused(true);
    EXPECT_FALSE(clock.Paused());
}

}  // namespace
}  // namespace Halbrook::Desktop
