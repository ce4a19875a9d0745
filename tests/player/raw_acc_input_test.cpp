/*
 * Feeds tilt and touch input through whole engine frames and checks which events come out of the
 * calculators. Listeners for curve and fling write to one journal, so a test can see both what
 * arrived and what stayed away. The switch tests turn off both readers together or the tilt reader
 * alone.
 */
#include "player/raw_acc_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/player_rig.h"

namespace Halbrook::Testing {
namespace {

class RawAccInputTest : public PlayerRigTest {
  protected:
    void SetUp() override {
        PlayerRigTest::SetUp();
        // The calculator exists only once the rig's setup has built the scene, and subscribing
        // after it keeps setup's own frame out of the counts.
        curve->Subscribe(listener);
    }

    RecordingListener listener{journal, "curve"};
};

TEST_F(RawAccInputTest, PassesTheSidewaysTiltOnEveryFrameEvenWhenUnchanged) {
    engine.GetInput().acceleration = {0.5f, 3.0f, -9.0f};
    for (int frame = 0; frame < 5; ++frame)
        Frame();
    ASSERT_EQ(listener.curves.size(), 5u);
    for (const CurveData& data : listener.curves) {
        ExpectExactly(data.RawAccelerationVector, {0.5f, 0.0f, 0.0f});
    }
}

TEST_F(RawAccInputTest, WithInputSwitchedOffNothingReachesTheCalculatorsButStaminaRegenerates) {
    RecordingListener flingListener{journal, "fling"};
    fling->Subscribe(flingListener);
    // Below full, so that there is stamina to regenerate and each frame reports a change.
    moveData->currentStamina = 50.0f;
    inputSwitch->SetInputSwitch(false);

    engine.GetInput().acceleration = {0.9f, 0.0f, 0.0f};
    for (int frame = 0; frame < 3; ++frame) {
        // Set again for each frame because Frame() clears the input events; the acceleration stays
        // as set.
        engine.GetInput().touches = {{TouchPhase::Began, {100.0f, 100.0f}}};
        Frame();
    }
    EXPECT_EQ(journal, (std::vector<std::string>{"fling.OnStaminaChanged", "fling.OnStaminaChanged",
                                                 "fling.OnStaminaChanged"}));
    EXPECT_GT(moveData->currentStamina, 50.0f);

    journal.clear();
    inputSwitch->SetInputSwitch(true);
    engine.GetInput().touches = {{TouchPhase::Began, {100.0f, 100.0f}}};
    Frame();
    // Searched for rather than compared as a whole, since regeneration can add stamina events in
    // the same frame.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "curve.OnCurveChanged"), journal.end());
    EXPECT_NE(std::find(journal.begin(), journal.end(), "fling.OnFlingStarted"), journal.end());
}

TEST_F(RawAccInputTest, EachReaderCanBeSwitchedOnItsOwn) {
    RecordingListener flingListener{journal, "fling"};
    fling->Subscribe(flingListener);
    tilt->SetInputDetection(false);
    engine.GetInput().acceleration = {0.9f, 0.0f, 0.0f};
    engine.GetInput().touches = {{TouchPhase::Began, {100.0f, 100.0f}}};
    Frame();
    EXPECT_EQ(journal, (std::vector<std::string>{"fling.OnFlingStarted"}));
}

}  // namespace
}  // namespace Halbrook::Testing
