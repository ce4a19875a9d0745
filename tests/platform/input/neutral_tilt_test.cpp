#include "platform/input/neutral_tilt.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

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

TEST(NeutralTiltTest, ASavedLevelIsCheckedAndHeldToItsLimit) {
    const struct {
        const char* text;
        std::optional<float> level;
    } cases[] = {
        {"0.25", 0.25f},
        {"-0.5", -0.5f},
        {"0.9", NeutralTilt::kMaxLevel},
        {"-1", -NeutralTilt::kMaxLevel},
        {"1e30", std::nullopt},
        {"1.01", std::nullopt},
        {"nan", std::nullopt},
        {"inf", std::nullopt},
        {"", std::nullopt},
        {"0.2x", std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<float> level = NeutralTilt::ParseLevel(c.text);
        EXPECT_EQ(level.has_value(), c.level.has_value()) << c.text;
        if (level && c.level) {
            EXPECT_FLOAT_EQ(*level, *c.level) << c.text;
        }
    }
    NeutralTilt tilt;
    tilt.SetLevel(0.2f);
    tilt.SetLevel(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(tilt.Level(), 0.2f) << "a level that is no number changes nothing";
    tilt.Calibrate({0.95f, -0.3f, 0.0f});
    EXPECT_FLOAT_EQ(tilt.Level(), NeutralTilt::kMaxLevel);
}

}  // namespace
}  // namespace Halbrook
