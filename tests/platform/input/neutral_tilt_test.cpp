#include "platform/input/neutral_tilt.h"

#include <gtest/gtest.h>

namespace Halbrook {
namespace {

TEST(NeutralTiltTest, TheCalibratedLeanReadsAsLevelAndOthersLeanFromIt) {
    const struct {
        float level;
        Vec3 reading;
        Vec3 applied;
    } cases[] = {
        {0.0f, {0.3f, -0.7f, -0.6f}, {0.3f, -0.7f, -0.6f}},    // never calibrated
        {0.2f, {0.2f, -0.7f, -0.6f}, {0.0f, -0.7f, -0.6f}},    // held as calibrated
        {0.2f, {-0.1f, -0.9f, -0.4f}, {-0.3f, -0.9f, -0.4f}},  // leaning left of it
        {-0.5f, {0.8f, 0.0f, -0.6f}, {1.0f, 0.0f, -0.6f}},     // no more than 1 g sideways
    };
    for (const auto& c : cases) {
        NeutralTilt tilt;
        tilt.Calibrate({c.level, -0.8f, -0.6f});
        EXPECT_FLOAT_EQ(tilt.Level(), c.level);
        const Vec3 applied = tilt.Apply(c.reading);
        EXPECT_FLOAT_EQ(applied.x, c.applied.x) << c.level << ' ' << c.reading.x;
        EXPECT_FLOAT_EQ(applied.y, c.applied.y);
        EXPECT_FLOAT_EQ(applied.z, c.applied.z);
    }
}

}  // namespace
}  // namespace Halbrook
