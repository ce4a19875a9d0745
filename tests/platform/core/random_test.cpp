#include "platform/core/random.h"

#include <gtest/gtest.h>

namespace Halbrook {
namespace {

TEST(RandomTest, FloatRangeIncludesBothEnds) {
    Random random(7);
    float lowest = 1.0f, highest = 0.0f;
    for (int i = 0; i < 200'000'000 && (lowest > 0.0f || highest < 1.0f); ++i) {
        const float value = random.Range(0.0f, 1.0f);
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
    EXPECT_EQ(lowest, 0.0f);
    EXPECT_EQ(highest, 1.0f);
}

TEST(RandomTest, IntegerRangeExcludesTheTopAndHandlesAnEmptyRange) {
    Random random(11);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 1000; ++i) {
        const int value = random.Range(3, 6);
        ASSERT_GE(value, 3);
        ASSERT_LT(value, 6);
        sawLow |= value == 3;
        sawHigh |= value == 5;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(random.Range(4, 4), 4);
}

TEST(RandomTest, SeedsReproduceAndAreReadable) {
    Random a(Random::HashSeed("halbrook"));
    Random b(0);
    b.InitState(Random::HashSeed("halbrook"));
    EXPECT_EQ(a.Seed(), b.Seed());
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.Range(0, 1000000), b.Range(0, 1000000));
    EXPECT_EQ(Random::HashSeed("halbrook"), Random::HashSeed("halbrook"));
    EXPECT_NE(Random::HashSeed("halbrook"), Random::HashSeed("halbrooK"));
    Random negative(-42);
    EXPECT_EQ(negative.Seed(), -42);
}

}  // namespace
}  // namespace Halbrook
