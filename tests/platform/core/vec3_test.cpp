#include "platform/core/vec3.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Halbrook {
namespace {

TEST(Vec3Test, EqualityUsesTheSquaredDistanceThreshold) {
    EXPECT_EQ(Vec3(1, 2, 3), Vec3(1, 2, 3.000009f));
    EXPECT_FALSE(Vec3(1, 2, 3) == Vec3(1, 2, 3.00002f));
}

TEST(Vec3Test, ClampMagnitudeShortensOnlyLongVectors) {
    EXPECT_EQ(Vec3::ClampMagnitude({3, 0, 4}, 10), Vec3(3, 0, 4));
    EXPECT_EQ(Vec3::ClampMagnitude({3, 0, 4}, 5), Vec3(3, 0, 4));
    EXPECT_EQ(Vec3::ClampMagnitude({3, 0, 4}, 2.5f), Vec3(1.5f, 0, 2));
}

TEST(Vec3Test, LerpClampsItsParameter) {
    EXPECT_EQ(Vec3::Lerp({0, 0, 0}, {10, 0, 0}, 0.25f), Vec3(2.5f, 0, 0));
    EXPECT_EQ(Vec3::Lerp({0, 0, 0}, {10, 0, 0}, -1), Vec3(0, 0, 0));
    EXPECT_EQ(Vec3::Lerp({0, 0, 0}, {10, 0, 0}, 3), Vec3(10, 0, 0));
}

TEST(Vec3Test, RotateTowardsKeepsLengthAndLandsExactly) {
    const Vec3 v{0, 0, 10};
    const Vec3 turned = Vec3::RotateTowards(v, {1, 0, 0}, 0.1f);
    EXPECT_NEAR(turned.Magnitude(), 10.0f, 1e-4f);
    EXPECT_NEAR(turned.x, 10.0f * std::sin(0.1f), 1e-4f);
    EXPECT_NEAR(turned.z, 10.0f * std::cos(0.1f), 1e-4f);
    EXPECT_EQ(turned.y, 0.0f);

    // Closer than the step: exactly along the direction, length kept.
    EXPECT_EQ(Vec3::RotateTowards({1, 0, 1}, {1, 0, 0}, 1.0f), Vec3(std::sqrt(2.0f), 0, 0));
    // A vector already along the direction does not move.
    EXPECT_EQ(Vec3::RotateTowards({-3, 0, 0}, {-1, 0, 0}, 0.5f), Vec3(-3, 0, 0));
    // Opposite vectors still turn by the step, in some plane.
    const Vec3 opposite = Vec3::RotateTowards({0, 0, 1}, {0, 0, -1}, 0.5f);
    EXPECT_NEAR(Vec3::Angle(opposite, {0, 0, 1}), 0.5f * 57.29578f, 1e-2f);
}

}  // namespace
}  // namespace Halbrook
