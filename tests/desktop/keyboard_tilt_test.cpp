/*
 * Sets which of two keys are held with SetKeys, then steps time with Advance and checks the tilt
 * it returns, which eases between -1 and 1.
 */
#include "platform/desktop/keyboard_tilt.h"

#include <gtest/gtest.h>

namespace Halbrook::Desktop {
namespace {

TEST(KeyboardTiltTest, RampsSmoothlyToAFullTiltAndBackToLevel) {
    KeyboardTilt tilt;
    tilt.SetKeys(false, true);
    float previous = 0.0f;
    float previousStep = 0.0f;
    const int steps = 35;  // 0.35 s at 1/100 s
    for (int i = 0; i < steps; ++i) {
        const float value = tilt.Advance(0.01f);
        EXPECT_GT(value, previous);
        const float step = value - previous;
        // Speeds up through the first half, slows into the full tilt: no jump anywhere.
        EXPECT_LT(step, 0.07f);
        // Steps must not shrink during the first 17 of the 35; the 1e-6 absorbs float rounding in
        // the subtraction.
        if (i < steps / 2) {
            EXPECT_GE(step, previousStep - 1e-6f);
        }
        previous = value;
        previousStep = step;
    }
    // More time than the ramp needs must end exactly at full tilt, not beyond it.
    EXPECT_FLOAT_EQ(tilt.Advance(0.5f), 1.0f);
    tilt.SetKeys(false, false);
    EXPECT_GT(tilt.Advance(0.1f), 0.0f);
    EXPECT_FLOAT_EQ(tilt.Advance(1.0f), 0.0f);
    EXPECT_FALSE(tilt.Active());
}

TEST(KeyboardTiltTest, LeftTiltsNegativeAndBothKeysCancel) {
    KeyboardTilt tilt;
    tilt.SetKeys(true, false);
    EXPECT_FLOAT_EQ(tilt.Advance(1.0f), -1.0f);
    tilt.SetKeys(true, true);
    EXPECT_FLOAT_EQ(tilt.Advance(1.0f), 0.0f);
}

}  // namespace
}  // namespace Halbrook::Desktop
