/*
 * Checks that a slider keeps its value inside its range and reports the matching fraction. One
 * parameterized test sets the range, then the value, and reads both back; another moves the upper
 * bound after the value is set.
 */
#include "platform/ui/slider.h"

#include <gtest/gtest.h>

namespace Halbrook {
namespace {

struct SliderCase {
    float minValue;
    float maxValue;
    float set;
    float value;
    float normalized;
};

class SliderTest : public ::testing::TestWithParam<SliderCase> {};

TEST_P(SliderTest, SettingTheValueClampsItToTheRange) {
    Slider slider;
    slider.minValue = GetParam().minValue;
    slider.maxValue = GetParam().maxValue;
    slider.SetValue(GetParam().set);
    EXPECT_FLOAT_EQ(slider.Value(), GetParam().value);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), GetParam().normalized);
}

// A reversed range of 20 to 10 is read as 10 to 20, so 25 clamps to 20 with fraction 1. In the
// empty range at 3 the fraction is 0, not 0 / 0.
INSTANTIATE_TEST_SUITE_P(Cases, SliderTest,
                         ::testing::Values(SliderCase{0.0f, 1.0f, 0.57f, 0.57f, 0.57f},
                                           SliderCase{0.0f, 1.0f, 1.5f, 1.0f, 1.0f},
                                           SliderCase{0.0f, 1.0f, -0.2f, 0.0f, 0.0f},
                                           SliderCase{10.0f, 20.0f, 12.5f, 12.5f, 0.25f},
                                           SliderCase{10.0f, 20.0f, 0.0f, 10.0f, 0.0f},
                                           SliderCase{20.0f, 10.0f, 25.0f, 20.0f, 1.0f},
                                           SliderCase{3.0f, 3.0f, 7.0f, 3.0f, 0.0f}));

TEST(SliderRangeTest, NarrowingTheRangeAfterwardsStillReadsWithinIt) {
    Slider slider;
    slider.maxValue = 100.0f;
    slider.SetValue(80.0f);
    slider.maxValue = 50.0f;
    EXPECT_FLOAT_EQ(slider.Value(), 50.0f);
}

}  // namespace
}  // namespace Halbrook
