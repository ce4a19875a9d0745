#include "platform/core/quat.h"

#include <gtest/gtest.h>

namespace Halbrook {
namespace {

TEST(QuatTest, PositiveYawTurnsForwardTowardsRight) {
    EXPECT_EQ(Quat::Euler(0, 90, 0) * Vec3::Forward(), Vec3::Right());
    EXPECT_EQ(Quat::AngleAxis(90, Vec3::Up()) * Vec3::Forward(), Vec3::Right());
}

TEST(QuatTest, YawReadsInZeroTo360) {
    struct Case {
        float yaw;
        float expected;
    };
    for (const Case& c :
         {Case{0, 0}, Case{90, 90}, Case{-90, 270}, Case{360, 0}, Case{450, 90}, Case{-1, 359}}) {
        const float read = Quat::Euler(0, c.yaw, 0).Yaw();
        EXPECT_NEAR(read, c.expected, 1e-3f) << "yaw " << c.yaw;
        EXPECT_GE(read, 0.0f);
        EXPECT_LT(read, 360.0f);
    }
}

TEST(QuatTest, EulerAnglesRoundTrip) {
    const Vec3 angles{30, 120, 45};
    const Vec3 read = Quat::Euler(angles).EulerAngles();
    EXPECT_NEAR(read.x, 30, 1e-3f);
    EXPECT_NEAR(read.y, 120, 1e-3f);
    EXPECT_NEAR(read.z, 45, 1e-3f);
}

TEST(QuatTest, LookRotationGivesTheRequestedAxes) {
    const Vec3 forward = Vec3(0, -1, 1).Normalized();
    const Quat look = Quat::LookRotation(forward, Vec3::Up());
    EXPECT_EQ(look.Forward(), forward);
    EXPECT_EQ(look.Right(), Vec3::Right());
    EXPECT_NEAR(Vec3::Dot(look.Up(), forward), 0.0f, 1e-5f);
    EXPECT_GT(look.Up().y, 0.0f);
}

}  // namespace
}  // namespace Halbrook
