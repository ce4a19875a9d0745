/*
 * Checks how a device tilt becomes a turn of the player. UpdateRawAccelerationVector drops a tilt
 * within the dead zone; otherwise it stores the raw and the scaled vector, tells the listeners and
 * turns the body's velocity if the player is fast enough. The tests call it directly and run no
 * frames.
 */
#include "player/input/curve_calculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "player/player_rig.h"

namespace Halbrook::Testing {
namespace {

// Dead zone 0.2, modifier 2, curve force 3, minimum forward velocity 1.
class CurveCalculatorTest : public PlayerRigTest {
  protected:
    void SetUp() override {
        PlayerRigTest::SetUp();
        FreezeTime();
        // The turn angle grows with the frame time, so a fixed 0.1 s lets the expected angle be
        // worked out by hand.
        engine.GetTime().deltaTime = 0.1f;
        curve->Subscribe(first);
        curve->Subscribe(second);
    }

    RecordingListener first{journal, "first"};
    RecordingListener second{journal, "second"};
};

struct TiltCase {
    const char* name;
    float a;
    bool passes;
};

class CurveCalculatorDeadZoneTest : public CurveCalculatorTest,
                                    public ::testing::WithParamInterface<TiltCase> {};

TEST_P(CurveCalculatorDeadZoneTest, IgnoresTiltsUpToTheDeadZone) {
    // An earlier tilt outside the dead zone is what an ignored one leaves on show.
    curve->UpdateRawAccelerationVector({0.7f, 0.0f, 0.0f});
    journal.clear();
    // Set after the earlier tilt, so that the case starts from a velocity straight along z.
    body->SetVelocity({0.0f, 0.0f, 10.0f});

    const float a = GetParam().a;
    curve->UpdateRawAccelerationVector({a, 0.0f, 0.0f});

    const CurveData& data = curve->curveData;
    if (GetParam().passes) {
        EXPECT_EQ(journal,
                  (std::vector<std::string>{"first.OnCurveChanged", "second.OnCurveChanged"}));
        ExpectExactly(data.RawAccelerationVector, {a, 0.0f, 0.0f});
        // The stored vector carries only the modifier 2; the curve force enters later, in the turn
        // itself.
        ExpectExactly(data.ModifiedAccelerationVector, {a * 2.0f, 0.0f, 0.0f});
        // For a left tilt this also holds when x is 0, so the next check is needed to prove that a
        // turn took place.
        EXPECT_EQ(body->Velocity().x > 0.0f, a > 0.0f) << "turned towards the tilt";
        EXPECT_NE(body->Velocity().x, 0.0f);
    } else {
        EXPECT_TRUE(journal.empty());
        // An ignored tilt does not reset the record to zero: 0.7 and its scaled 1.4 remain from
        // the earlier one.
        ExpectExactly(data.RawAccelerationVector, {0.7f, 0.0f, 0.0f});
        ExpectExactly(data.ModifiedAccelerationVector, {1.4f, 0.0f, 0.0f});
        ExpectExactly(body->Velocity(), {0.0f, 0.0f, 10.0f});
    }
}

// The dead zone includes its edge on both sides: 0.2 and -0.2 are ignored, 0.2001 passes.
INSTANTIATE_TEST_SUITE_P(Tilts, CurveCalculatorDeadZoneTest,
                         ::testing::Values(TiltCase{"Level", 0.0f, false},
                                           TiltCase{"Inside", 0.1f, false},
                                           TiltCase{"OnTheEdgeRight", 0.2f, false},
                                           TiltCase{"OnTheEdgeLeft", -0.2f, false},
                                           TiltCase{"JustOutsideRight", 0.2001f, true},
                                           TiltCase{"FarLeft", -0.9f, true}),
                         [](const ::testing::TestParamInfo<TiltCase>& info) {
                             return info.param.name;
                         });

TEST_F(CurveCalculatorTest, TurnsThePlayerByTheScaledTilt) {
    body->SetVelocity({0.0f, 0.0f, 10.0f});
    // x = 0.5 * 2 * 3 = 3: 3 * 0.05 rad per second for 0.1 s.
    curve->UpdateRawAccelerationVector({0.5f, 0.0f, 0.0f});
    const Vec3 after = body->Velocity();
    // The angle is measured from z, the forward axis: 3 * 0.05 * 0.1 = 0.015 rad towards positive
    // x.
    EXPECT_NEAR(std::atan2(after.x, after.z), 0.015f, 1e-6f);
    // The velocity is rotated, not pushed sideways, so the speed stays 10.
    EXPECT_NEAR(after.Magnitude(), 10.0f, 1e-5f);
}

TEST_F(CurveCalculatorTest, ListenersHearTheTiltEvenWhenThePlayerIsTooSlowToTurn) {
    // 0.5 is below the minimum forward velocity of 1, which stops the turn but not the
    // notification.
    body->SetVelocity({0.0f, 0.0f, 0.5f});
    curve->UpdateRawAccelerationVector({-0.5f, 0.0f, 0.0f});
    EXPECT_EQ(journal.size(), 2u);
    ExpectExactly(second.curves.at(0).ModifiedAccelerationVector, {-1.0f, 0.0f, 0.0f});
    ExpectExactly(body->Velocity(), {0.0f, 0.0f, 0.5f});
}

TEST_F(CurveCalculatorTest, AListenerIsListedOnceAndCanBeRemoved) {
    // first is already subscribed from SetUp, so this repeat must not bring a second call; one
    // removal then silences it.
    curve->Subscribe(first);
    curve->UpdateRawAccelerationVector({0.5f, 0.0f, 0.0f});
    EXPECT_EQ(journal, (std::vector<std::string>{"first.OnCurveChanged", "second.OnCurveChanged"}));

    journal.clear();
    curve->RemoveListener(first);
    curve->UpdateRawAccelerationVector({0.5f, 0.0f, 0.0f});
    EXPECT_EQ(journal, (std::vector<std::string>{"second.OnCurveChanged"}));
}

}  // namespace
}  // namespace Halbrook::Testing
