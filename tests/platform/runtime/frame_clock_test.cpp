/*
 * Checks how a frame clock turns real frame lengths and a time scale into scaled time and a number
 * of fixed steps.
 */
#include "platform/runtime/frame_clock.h"

#include <gtest/gtest.h>

namespace Halbrook {
namespace {

TEST(FrameClockTest, CountsFixedStepsFromScaledTime) {
    FrameClock clock;
    int steps = 0;
    for (int frame = 0; frame < 60; ++frame)
        steps += clock.Advance(1.0f / 60.0f, 1.0f).fixedSteps;
    EXPECT_EQ(steps, 50) << "one second of frames holds fifty 0.02 s steps";

    FrameClock slow;
    steps = 0;
    for (int frame = 0; frame < 60; ++frame)
        steps += slow.Advance(1.0f / 60.0f, 0.5f).fixedSteps;
    EXPECT_EQ(steps, 25);
}

TEST(FrameClockTest, CapsALongFrameAndScalesIt) {
    FrameClock clock;
    const FrameStep step = clock.Advance(5.0f, 1.0f);
    EXPECT_FLOAT_EQ(step.unscaledDeltaTime, 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(step.deltaTime, 1.0f / 3.0f);
    // A third of a second holds 16 whole steps of 0.02 s, 0.32 s in all; the rest is too short for
    // a seventeenth.
    EXPECT_EQ(step.fixedSteps, 16);

    const FrameStep stopped = clock.Advance(0.1f, 0.0f);
    EXPECT_EQ(stopped.deltaTime, 0.0f);
    // What the capped frame left over must not grow into a step while time stands still.
    EXPECT_EQ(stopped.fixedSteps, 0);
}

}  // namespace
}  // namespace Halbrook
