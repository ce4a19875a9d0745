/*
 * Checks the drag-and-release fling and the stamina that pays for it. StartFlingCalculation opens
 * a gesture, UpdateRawVector shortens the drag to what the stamina allows and fills flingData, and
 * ApplyFling spends stamina and changes the body's velocity using that result, so the calls must
 * come in this order. Listeners hear each stage and record the data they are given. Stamina lives
 * in moveData and regenerates as frames run, so tests of exact costs run no frames.
 */
#include "player/input/fling_calculator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "player/player_rig.h"

namespace Halbrook::Testing {
namespace {

// Stamina 100, 10 per fling, 1 per metre of fling, compression 10: the full bar allows 9 m.
class FlingCalculatorTest : public PlayerRigTest {
  protected:
    void SetUp() override {
        PlayerRigTest::SetUp();
        fling->Subscribe(first);
        fling->Subscribe(second);
    }

    // A whole gesture as the touch reader makes it, straight into the calculator.
    void Gesture(Vec3 rawVector) {
        // The touch positions are the same for every gesture; the strength and direction of the
        // fling come from rawVector alone.
        fling->StartFlingCalculation({100.0f, 200.0f, 0.0f});
        fling->UpdateRawVector(rawVector, {300.0f, 400.0f, 0.0f});
        fling->ApplyFling();
    }

    RecordingListener first{journal, "first"};
    RecordingListener second{journal, "second"};
};

TEST_F(FlingCalculatorTest, TheSceneStartsWithAFullStaminaBar) {
    EXPECT_EQ(moveData->currentStamina, 100.0f);
}

struct CompressCase {
    const char* name;
    float stamina;
    Vec3 raw;
    Vec3 expected;
};

class FlingCalculatorCompressTest : public FlingCalculatorTest,
                                    public ::testing::WithParamInterface<CompressCase> {};

// CompressVector takes the stamina from moveData at the time of the call. At 40 the limit is (40 -
// 10) / 1 / 10 = 3, so (-4, 1, 8), of length 9, is scaled by 3/9 on all axes and keeps its
// direction. At 60 the limit is 5, and a vector of just that length passes unchanged.
TEST_P(FlingCalculatorCompressTest, ShortensTheVectorToWhatTheStaminaAllows) {
    moveData->currentStamina = GetParam().stamina;
    const Vec3 modified = fling->CompressVector(GetParam().raw);
    EXPECT_NEAR(modified.x, GetParam().expected.x, 1e-5f);
    EXPECT_NEAR(modified.y, GetParam().expected.y, 1e-5f);
    EXPECT_NEAR(modified.z, GetParam().expected.z, 1e-5f);
}

// Limit L = (stamina - 10) / 1 / 10.
INSTANTIATE_TEST_SUITE_P(
    Limits, FlingCalculatorCompressTest,
    ::testing::Values(
        CompressCase{"ShorterThanTheLimit", 100.0f, {3.0f, 1.0f, 4.0f}, {3.0f, 1.0f, 4.0f}},
        // (0, 1, 18) has length sqrt(325); scaled to 9 its height shrinks in proportion.
        CompressCase{"LongerThanTheLimit",
                     100.0f,
                     {0.0f, 1.0f, 18.0f},
                     {0.0f, 9.0f / std::sqrt(325.0f), 162.0f / std::sqrt(325.0f)}},
        CompressCase{"LimitByTheCurrentStamina",
                     40.0f,
                     {-4.0f, 1.0f, 8.0f},
                     Vec3{-4.0f, 1.0f, 8.0f} * (3.0f / 9.0f)},
        CompressCase{"ExactlyTheLimit", 60.0f, {3.0f, 0.0f, 4.0f}, {3.0f, 0.0f, 4.0f}}),
    [](const ::testing::TestParamInfo<CompressCase>& info) { return info.param.name; });

struct ReleaseCase {
    const char* name;
    float stamina;
    bool applied;
};

class FlingCalculatorReleaseTest : public FlingCalculatorTest,
                                   public ::testing::WithParamInterface<ReleaseCase> {};

// The price of one fling must be exceeded, not just met: at 10 the limit is 0 and nothing is
// applied. At 10.5 the limit is 0.05, so the raw height of 1 shrinks to 0.05 and the fling costs
// 10.05, leaving 0.45.
TEST_P(FlingCalculatorReleaseTest, AppliesAFlingOnlyWithStaminaAboveOneFlingsCost) {
    FreezeTime();
    moveData->currentStamina = GetParam().stamina;
    const Vec3 raw{0.0f, 1.0f, 0.0f};
    Gesture(raw);

    // second is the last to be told, so its entry at the end means that the whole release went
    // through. The empty check guards back().
    const bool ended = !journal.empty() && journal.back() == "second.OnFlingEnded";
    EXPECT_EQ(ended, GetParam().applied);
    if (GetParam().applied) {
        const Vec3 modified = fling->flingData.ModifiedFlingVector;
        ExpectExactly(body->Velocity(), modified * constants->flingForce);
        EXPECT_LT(moveData->currentStamina, GetParam().stamina);
    } else {
        ExpectExactly(body->Velocity(), Vec3::Zero());
        EXPECT_EQ(moveData->currentStamina, GetParam().stamina) << "nothing is spent";
        // A refused release is silent: the drag was announced, but neither a stamina change nor an
        // end follows.
        EXPECT_EQ(journal,
                  (std::vector<std::string>{"first.OnFlingStarted", "second.OnFlingStarted",
                                            "first.OnFlingRunning", "second.OnFlingRunning"}));
    }
}

INSTANTIATE_TEST_SUITE_P(Boundary, FlingCalculatorReleaseTest,
                         ::testing::Values(ReleaseCase{"WellBelow", 4.0f, false},
                                           ReleaseCase{"ExactlyOneFlingsCost", 10.0f, false},
                                           ReleaseCase{"JustAbove", 10.5f, true},
                                           ReleaseCase{"Full", 100.0f, true}),
                         [](const ::testing::TestParamInfo<ReleaseCase>& info) {
                             return info.param.name;
                         });

TEST_F(FlingCalculatorTest, AReleaseSendsRunningThenStaminaThenTheVelocityChangeThenEnded) {
    FreezeTime();
    // Starts at a value this fling cannot produce, so a callback that was not run would fail the
    // check below.
    Vec3 velocityWhenEnded{-1.0f, -1.0f, -1.0f};
    second.onCall = [&](const std::string& operation) {
        // Read inside the callback, because after the gesture it could no longer be told whether
        // the velocity changed before or after the notification.
        if (operation == "OnFlingEnded") velocityWhenEnded = body->Velocity();
    };
    Gesture({0.0f, 1.0f, 4.0f});

    EXPECT_EQ(journal,
              (std::vector<std::string>{"first.OnFlingStarted", "second.OnFlingStarted",
                                        "first.OnFlingRunning", "second.OnFlingRunning",
                                        "first.OnStaminaChanged", "second.OnStaminaChanged",
                                        "first.OnFlingEnded", "second.OnFlingEnded"}));
    // (0, 1, 4) is about 4.12 long, under the limit of 9, so it is not shortened; the fling force
    // of 2 doubles it.
    ExpectExactly(velocityWhenEnded, Vec3{0.0f, 2.0f, 8.0f});
    // Records 0 and 1 come from the start and the drag, so 2 is the stamina notification. It must
    // already carry the reduced value.
    EXPECT_EQ(second.flings.at(2).CurrentStamina, moveData->currentStamina);
}

TEST_F(FlingCalculatorTest, EveryAppliedFlingLiftsThePlayerByFlingForceTimesTheModifiedHeight) {
    FreezeTime();
    Gesture({0.0f, 1.0f, 4.0f});  // within the limit: the height stays 1
    EXPECT_FLOAT_EQ(body->Velocity().y, constants->flingForce);

    body->SetVelocity(Vec3::Zero());
    // Refilled because the first fling cost about 14.12; with 85.88 left the limit would be near
    // 7.6 instead of 9.
    moveData->currentStamina = 100.0f;
    Gesture({0.0f, 1.0f, 18.0f});  // scaled down to 9 m: the height with it
    EXPECT_FLOAT_EQ(body->Velocity().y, constants->flingForce * 9.0f / std::sqrt(325.0f));
}

struct SpendCase {
    const char* name;
    float stamina;
    float staminaPerFling;
    float vectorStaminaCost;
    float compression;
    Vec3 raw;
    float expectedStamina;
};

class FlingCalculatorSpendTest : public FlingCalculatorTest,
                                 public ::testing::WithParamInterface<SpendCase> {};

TEST_P(FlingCalculatorSpendTest, AFlingCostsItsFixedPricePlusItsLength) {
    FreezeTime();
    const SpendCase& c = GetParam();
    // The limit and the price are both worked out from these constants, so they are set before the
    // gesture begins.
    constants->staminaPerFling = c.staminaPerFling;
    constants->vectorStaminaCost = c.vectorStaminaCost;
    constants->vectorComprassionFactor = c.compression;
    moveData->currentStamina = c.stamina;
    Gesture(c.raw);
    EXPECT_FLOAT_EQ(moveData->currentStamina, c.expectedStamina);
    // The listeners must see the value after it was held within the bar, not the plain result of
    // the subtraction.
    EXPECT_EQ(second.flings.back().CurrentStamina, moveData->currentStamina);
}

INSTANTIATE_TEST_SUITE_P(
    Accounts, FlingCalculatorSpendTest,
    ::testing::Values(
        // 100 - 10 - 5 (the length of (3, 0, 4)) times 2 per metre.
        SpendCase{"FixedPlusLength", 100.0f, 10.0f, 2.0f, 1.0f, {3.0f, 0.0f, 4.0f}, 80.0f},
        // The limit (50 - 10) / 1 / 0.5 = 80 m lets a 60 m fling through, costing more than is
        // left.
        SpendCase{"NeverBelowZero", 50.0f, 10.0f, 1.0f, 0.5f, {0.0f, 0.0f, 60.0f}, 0.0f},
        // A free fling right after regeneration overshot the bar.
        SpendCase{"NeverAboveTheBar", 100.4f, 0.0f, 0.0f, 10.0f, {0.0f, 1.0f, 3.0f}, 100.0f},
        SpendCase{
            "ALongDragPaysOnlyTheLimit", 100.0f, 10.0f, 1.0f, 10.0f, {0.0f, 0.0f, 50.0f}, 81.0f}),
    [](const ::testing::TestParamInfo<SpendCase>& info) { return info.param.name; });

TEST_F(FlingCalculatorTest, TheRecordShowsTheFullBarLimitAndTheCurrentLimit) {
    moveData->currentStamina = 40.0f;
    moveData->currentPosition = {1.0f, 0.5f, 12.0f};
    fling->StartFlingCalculation({100.0f, 200.0f, 0.0f});
    fling->UpdateRawVector({2.0f, 1.0f, 1.0f}, {300.0f, 400.0f, 0.0f});

    const FlingData& data = fling->flingData;
    // Both limits are lengths laid along z: (100 - 10) / 1 / 10 = 9 for a full bar and (40 - 10) /
    // 1 / 10 = 3 for the current one.
    ExpectExactly(data.MaxFlingVector, {0.0f, 0.0f, 9.0f});
    ExpectExactly(data.MaxCurrentFlingVector, {0.0f, 0.0f, 3.0f});
    ExpectExactly(data.unmodifiedTouchStartingPosition, {100.0f, 200.0f, 0.0f});
    ExpectExactly(data.unmodifiedTouchEndPosition, {300.0f, 400.0f, 0.0f});
    ExpectExactly(data.RawFlingVector, {2.0f, 1.0f, 1.0f});
    // Its length is about 2.45, below the current limit of 3, so the modified vector equals the
    // raw one.
    ExpectExactly(data.ModifiedFlingVector, {2.0f, 1.0f, 1.0f});
    ExpectExactly(data.PlayerPosition, {1.0f, 0.5f, 12.0f});
    // The player's position plus the modified vector: (1, 0.5, 12) + (2, 1, 1).
    ExpectExactly(data.TransposedVectorEndPosition, {3.0f, 1.5f, 13.0f});
    ExpectExactly(data.TouchStartingPosition, Vec3::Zero());
    ExpectExactly(data.TouchEndPosition, Vec3::Zero());
}

TEST_F(FlingCalculatorTest, WithoutUsableStaminaTheDragIsStillShownButNothingIsApplied) {
    FreezeTime();
    moveData->currentStamina = 5.0f;
    Gesture({0.0f, 1.0f, 4.0f});
    // The limit is recorded as it comes out, without a floor at zero: (5 - 10) / 1 / 10 = -0.5.
    // Anyone reading this field has to expect negative values.
    ExpectExactly(fling->flingData.MaxCurrentFlingVector, {0.0f, 0.0f, -0.5f});
    EXPECT_EQ(first.flings.size(), 2u) << "started and running, never ended";
    ExpectExactly(body->Velocity(), Vec3::Zero());
}

TEST_F(FlingCalculatorTest, RegenerationNotifiesEveryFrameAndOvershootsByLessThanAFrame) {
    moveData->currentStamina = 98.8f;  // 30 per second: 0.5 per frame of 1/60 s
    for (int frame = 0; frame < 10; ++frame)
        Frame();

    EXPECT_EQ(first.flings.size(), 3u) << "98.8 -> 99.3 -> 99.8 -> 100.3, then nothing";
    EXPECT_EQ(second.flings.size(), 3u);
    // Regeneration stops once the bar is reached or passed and does not trim the last step, so up
    // to one frame's gain may remain on top. Applying a fling is what brings the value back to the
    // bar.
    EXPECT_GE(moveData->currentStamina, ConstMoveData::maxStamina);
    EXPECT_LT(moveData->currentStamina,
              ConstMoveData::maxStamina + constants->staminaRegenPerSecond * kFrame);
    EXPECT_NEAR(moveData->currentStamina, 100.3f, 1e-4f);
    EXPECT_EQ(second.flings.back().CurrentStamina, moveData->currentStamina);
}

TEST_F(FlingCalculatorTest, ALevelResetDoesNotTouchTheStamina) {
    // Less than a full bar, so that a refill by the reset would show.
    moveData->currentStamina = 37.0f;
    FreezeTime();
    controller->ResetPlayer();
    EXPECT_EQ(moveData->currentStamina, 37.0f);
}

TEST_F(FlingCalculatorTest, ListenersMayBeListedTwiceAndLoseTheirFirstEntryOnRemoval) {
    RecordingListener third{journal, "third"};
    // Unlike the movement and curve broadcasters, this one keeps a repeated subscription: first is
    // called again after second.
    fling->Subscribe(first);
    fling->AddListener(third);
    fling->StartFlingCalculation(Vec3::Zero());
    EXPECT_EQ(journal, (std::vector<std::string>{"first.OnFlingStarted", "second.OnFlingStarted",
                                                 "first.OnFlingStarted"}));

    journal.clear();
    // Takes away the front entry only, so first is still called, now behind second. Removing
    // third, which was not being called, changes nothing.
    fling->RemoveListener(first);
    fling->RemoveListener(third);
    fling->StartFlingCalculation(Vec3::Zero());
    EXPECT_EQ(journal, (std::vector<std::string>{"second.OnFlingStarted", "first.OnFlingStarted"}));
}

// The list grows while it is being walked: late is added behind second during the call to first
// and is still reached. A walk that fixed its end beforehand would miss it.
TEST_F(FlingCalculatorTest, AListenerAddedDuringANotificationHearsItInTheSameWalk) {
    RecordingListener late{journal, "late"};
    first.onCall = [&](const std::string&) {
        first.onCall = nullptr;
        fling->Subscribe(late);
    };
    fling->StartFlingCalculation(Vec3::Zero());
    EXPECT_EQ(journal, (std::vector<std::string>{"first.OnFlingStarted", "second.OnFlingStarted",
                                                 "late.OnFlingStarted"}));
}

}  // namespace
}  // namespace Halbrook::Testing
