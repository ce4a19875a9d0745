#include "presentation/tilt_arrow_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "presentation/presentation_rig.h"

namespace Halbrook::Testing {
namespace {

// The left arrow's material is (0.2, 0.6, 1, 0.8), the right one's red.
class TiltArrowUITest : public PresentationRigTest {
  protected:
    void SetUp() override {
        PresentationRigTest::SetUp();
        FreezeTime();
        // The tilt reaches the arrows as it is: x is the device's own.
        constants->accelerationFunctionModifier = 1.0f;
        constants->accelerationDeadzone = 0.05f;
    }
    void ExpectArrows(float left, float right) const {
        for (const Image* arrowImage : {tiltArrows->leftArrow, tiltArrows->rightArrow}) {
            EXPECT_EQ(arrowImage->color.r, 0.2f);
            EXPECT_EQ(arrowImage->color.g, 0.6f);
            EXPECT_EQ(arrowImage->color.b, 1.0f);
        }
        EXPECT_FLOAT_EQ(tiltArrows->leftArrow->color.a, left);
        EXPECT_FLOAT_EQ(tiltArrows->rightArrow->color.a, right);
    }
};

TEST_F(TiltArrowUITest, BothArrowsStartInTheLeftMaterialsColourUnseen) {
    ExpectArrows(0.0f, 0.0f);
}

TEST_F(TiltArrowUITest, ShowingTheIndicatorsAgainHidesAnArrowLeftUp) {
    // A tilt held through a death and let go while the indicators are hidden sends no curve
    // event inside the band; the next level shows them again with both arrows unseen.
    Tilt(0.8f);
    GameObject& indicators = tiltArrows->GetGameObject();
    indicators.SetActive(false);
    indicators.SetActive(true);
    ExpectArrows(0.0f, 0.0f);
}

struct BandCase {
    const char* name;
    std::vector<float> tilts;
    float left;
    float right;
};

class TiltArrowUIBandTest : public TiltArrowUITest,
                            public ::testing::WithParamInterface<BandCase> {};

TEST_P(TiltArrowUIBandTest, FadesInTheArrowOnTheSideOfTheTilt) {
    for (float tilt : GetParam().tilts)
        Tilt(tilt);
    ExpectArrows(GetParam().left, GetParam().right);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, TiltArrowUIBandTest,
    ::testing::Values(BandCase{"QuarterRight", {0.25f}, 0.0f, 0.25f},
                      BandCase{"QuarterLeft", {-0.25f}, 0.25f, 0.0f},
                      BandCase{"JustInsideRight", {0.6f, -0.6f, 0.24f}, 0.0f, 0.0f},
                      BandCase{"JustInsideLeft", {0.6f, -0.6f, -0.24f}, 0.0f, 0.0f},
                      // Showing one arrow leaves the other up.
                      BandCase{"JumpAcrossTheMiddle", {-0.6f, 0.6f}, 0.6f, 0.6f},
                      BandCase{"EasingKeepsTheSide", {0.9f, 0.4f}, 0.0f, 0.4f},
                      BandCase{"NoUpperClamp", {1.5f}, 0.0f, 1.5f},
                      // A tilt inside the dead zone sends nothing: the arrows stay.
                      BandCase{"DeadZoneKeepsTheLastTilt", {-0.6f, 0.01f}, 0.6f, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Halbrook::Testing
