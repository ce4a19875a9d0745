#include "platform/render/spinner.h"

#include <gtest/gtest.h>

#include <cmath>

#include "one_scene_fixture.h"
#include "platform/scene/game_object.h"

namespace Halbrook {
namespace {

class SpinnerTest : public Testing::OneSceneTest {
  protected:
    // Frames of 0.25 s.
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            engine.Frame(0.25f);
    }
    // The drawn turn as degrees about +y, 0 to 360.
    static float Degrees(const Spinner& spinner) {
        const Vec3 turned = spinner.DrawnTurn() * Vec3::Right();
        // A turn about +y by a takes +x to (cos a, 0, -sin a).
        float degrees = std::atan2(-turned.z, turned.x) * 180.0f / 3.14159265f;
        return degrees < 0.0f ? degrees + 360.0f : degrees;
    }
};

// A wheel turning with its machine: a new rate carries the turn on from where it stands.
TEST_F(SpinnerTest, ANewRateMultiplierTurnsOnFromWhereTheTurnStands) {
    Spinner& wheel = *scene().CreateObject("Wheel").AddComponent<Spinner>();
    wheel.degreesPerSecond = 40.0f;
    Run(2);  // 0.5 s at 40 degrees a second
    EXPECT_NEAR(Degrees(wheel), 20.0f, 1e-3f);

    wheel.SetRateMultiplier(3.0f);
    EXPECT_NEAR(Degrees(wheel), 20.0f, 1e-3f) << "no jump at the change";
    EXPECT_FLOAT_EQ(wheel.RateMultiplier(), 3.0f);
    Run(1);  // 0.25 s at 120 degrees a second
    EXPECT_NEAR(Degrees(wheel), 50.0f, 1e-3f);

    wheel.SetRateMultiplier(0.0f);
    Run(8);
    EXPECT_NEAR(Degrees(wheel), 50.0f, 1e-3f) << "a multiplier of 0 stands still";

    wheel.SetRateMultiplier(-1.0f);
    Run(2);  // back by 0.5 s at 40 degrees a second
    EXPECT_NEAR(Degrees(wheel), 30.0f, 1e-3f);
}

// Coins never change their rate: every one of them shows the same turn at the same moment.
TEST_F(SpinnerTest, SpinnersOfOneRateTurnInStepWhenTheyWereMade) {
    Spinner& first = *scene().CreateObject("First").AddComponent<Spinner>();
    Run(3);
    Spinner& later = *scene().CreateObject("Later").AddComponent<Spinner>();
    Run(1);
    EXPECT_NEAR(Degrees(later), Degrees(first), 1e-3f);
    EXPECT_NEAR(Degrees(first), 180.0f, 1e-3f);  // 1 s at the default 180 degrees a second
}

}  // namespace
}  // namespace Halbrook
