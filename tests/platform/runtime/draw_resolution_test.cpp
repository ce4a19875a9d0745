#include "platform/runtime/draw_resolution.h"

#include <gtest/gtest.h>

#include <limits>

namespace Halbrook {
namespace {

// `frames` frames of `seconds` each; returns how often the ratio changed.
int Draw(DrawResolution& resolution, int frames, double seconds) {
    int changes = 0;
    for (int i = 0; i < frames; ++i)
        changes += resolution.FrameDrawn(seconds) ? 1 : 0;
    return changes;
}

TEST(DrawResolutionTest, StartsAtMostTwiceTheCssPixels) {
    const struct {
        double device;
        double ratio;
    } cases[] = {{3.0, 2.0},
                 {2.625, 2.0},
                 {1.5, 1.5},
                 {1.0, 1.0},
                 {0.8, 0.8},
                 {0.0, 1.0},
                 {std::numeric_limits<double>::quiet_NaN(), 1.0}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(DrawResolution(c.device).Ratio(), c.ratio) << c.device;
}

TEST(DrawResolutionTest, LateFramesStepItDownToOnePixelPerCssPixelAndNoFurther) {
    DrawResolution resolution(3.0);
    EXPECT_EQ(Draw(resolution, DrawResolution::kFramesJudged * 4, 1.0 / 60.0), 0);
    EXPECT_DOUBLE_EQ(resolution.Ratio(), 2.0);
    // Hitches (a page coming back) are not the drawing's cost.
    EXPECT_EQ(Draw(resolution, DrawResolution::kFramesJudged * 2, 0.5), 0);
    EXPECT_EQ(Draw(resolution, DrawResolution::kFramesJudged, 1.0 / 20.0), 1);
    EXPECT_DOUBLE_EQ(resolution.Ratio(), 1.5);
    EXPECT_EQ(Draw(resolution, DrawResolution::kFramesJudged * 5, 1.0 / 20.0), 1);
    EXPECT_DOUBLE_EQ(resolution.Ratio(), 1.0);
    // Fast again, it stays where it is for the visit.
    EXPECT_EQ(Draw(resolution, DrawResolution::kFramesJudged * 4, 1.0 / 120.0), 0);
    EXPECT_DOUBLE_EQ(resolution.Ratio(), 1.0);
}

}  // namespace
}  // namespace Halbrook
