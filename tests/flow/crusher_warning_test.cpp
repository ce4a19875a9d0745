// The crusher's warning glow against the distance to the player.
#include "flow/crusher_warning.h"

#include <gtest/gtest.h>

#include <string>

namespace Halbrook::Flow {
namespace {

struct TintCase {
    const char* name;
    float distance;
    float tint;
};

class CrusherWarningTintTest : public ::testing::TestWithParam<TintCase> {};

// Nothing at 14 m and beyond, 0.75 at 2 m and closer, in a straight line between.
TEST_P(CrusherWarningTintTest, GrowsAsTheCrusherNears) {
    CrusherWarning warning;
    warning.warningDistance = 14.0f;
    warning.closestDistance = 2.0f;
    warning.maxTint = 0.75f;
    EXPECT_FLOAT_EQ(warning.TintAt(GetParam().distance), GetParam().tint);
}

INSTANTIATE_TEST_SUITE_P(Distances, CrusherWarningTintTest,
                         ::testing::Values(TintCase{"FarAway", 40.0f, 0.0f},
                                           TintCase{"AtTheWarningDistance", 14.0f, 0.0f},
                                           TintCase{"HalfWay", 8.0f, 0.375f},
                                           TintCase{"AtTheClosest", 2.0f, 0.75f},
                                           TintCase{"Touching", 0.0f, 0.75f},
                                           TintCase{"PlayerBehindIt", -3.0f, 0.75f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Halbrook::Flow
