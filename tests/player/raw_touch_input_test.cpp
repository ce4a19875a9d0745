/*
 * Drives the touch reader with scripted mouse and touch frames and follows a gesture from screen
 * pixels to fling events and, on release, to the body's velocity. The helpers set the input for
 * one frame and run it; the listener records the events and the data sent with them. TakeJournal()
 * empties the journal between steps, so that each check sees only the events since the last one.
 */
#include "player/raw_touch_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "player/player_rig.h"

namespace Halbrook::Testing {
namespace {

// For values that went through the camera's projection and may carry rounding; positions passed on
// untouched are compared with ExpectExactly().
void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << "actual " << actual << ", expected " << expected;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << "actual " << actual << ", expected " << expected;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << "actual " << actual << ", expected " << expected;
}

class RawTouchInputTest : public PlayerRigTest {
  protected:
    void SetUp() override {
        PlayerRigTest::SetUp();
        fling->Subscribe(listener);
        // Regeneration would add stamina events to the journal; only the gesture matters here.
        moveData->currentStamina = ConstMoveData::maxStamina;
    }

    // A press is down and held together, a hold is held alone, and a release is up alone.
    void MouseFrame(bool down, bool held, bool up, Vec2 position) {
        InputState& input = engine.GetInput();
        input.mouseDown = down;
        input.mouseHeld = held;
        input.mouseUp = up;
        input.mousePosition = position;
        Frame();
    }
    void TouchFrame(std::vector<Touch> touches) {
        engine.GetInput().touches = std::move(touches);
        Frame();
    }
    std::vector<std::string> TakeJournal() {
        std::vector<std::string> taken;
        // Swaps the contents only: the listener keeps a reference to the journal, which must stay
        // the same object.
        taken.swap(journal);
        return taken;
    }

    RecordingListener listener{journal, "fling"};
};

struct VectorCase {
    const char* name;
    Vec3 start;
    Vec3 end;
    Vec3 expected;
};

// Needs no rig, because ConstructVector() is static and works on two points alone.
class RawTouchInputVectorTest : public ::testing::TestWithParam<VectorCase> {};

TEST_P(RawTouchInputVectorTest, KeepsTheWorldDifferenceInXAndZAndALiftOfOne) {
    // The result is end minus start in x and z, with y fixed at 1. From {1, 2, 3} to {4, 7, 5}
    // gives {3, 1, 2}; the height difference of 5 is dropped.
    const Vec3 raw = RawTouchInput::ConstructVector(GetParam().start, GetParam().end);
    ExpectExactly(raw, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Vectors, RawTouchInputVectorTest,
    ::testing::Values(
        VectorCase{"Diagonal", {1.0f, 2.0f, 3.0f}, {4.0f, 7.0f, 5.0f}, {3.0f, 1.0f, 2.0f}},
        VectorCase{"PurelyVertical", {1.0f, 2.0f, 3.0f}, {1.0f, -6.0f, 3.0f}, {0.0f, 1.0f, 0.0f}},
        VectorCase{"Backwards", {0.0f, 0.0f, 5.0f}, {-2.0f, 0.0f, 1.0f}, {-2.0f, 1.0f, -4.0f}}),
    [](const ::testing::TestParamInfo<VectorCase>& info) { return info.param.name; });

TEST_F(RawTouchInputTest, AMouseSwipeStartsHoldsEveryFrameAndReleasesAFling) {
    MouseFrame(true, true, false, {500.0f, 500.0f});
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"fling.OnFlingStarted"}));
    ExpectExactly(listener.flings.back().unmodifiedTouchStartingPosition, {500.0f, 500.0f, 0.0f});

    MouseFrame(false, true, false, {500.0f, 500.0f});
    MouseFrame(false, true, false, {500.0f, 500.0f});
    EXPECT_EQ(TakeJournal(),
              (std::vector<std::string>{"fling.OnFlingRunning", "fling.OnFlingRunning"}))
        << "a held button is a hold in every frame, moving or not";
    // No movement gives zero in x and z, yet the lift of one is there.
    ExpectNear(listener.flings.back().RawFlingVector, {0.0f, 1.0f, 0.0f});

    MouseFrame(false, true, false, {600.0f, 800.0f});
    // 100 pixels to the right and 300 up are 1 m along x and 3 m along z.
    ExpectNear(listener.flings.back().RawFlingVector, {1.0f, 1.0f, 3.0f});
    ExpectExactly(listener.flings.back().unmodifiedTouchEndPosition, {600.0f, 800.0f, 0.0f});
    TakeJournal();

    // Frozen before the release, so no fixed step can alter the velocity that the fling leaves.
    FreezeTime();
    MouseFrame(false, false, true, {700.0f, 900.0f});
    // The release frame first sends one more running event with the final position, then the
    // stamina change, then the end.
    EXPECT_EQ(TakeJournal(),
              (std::vector<std::string>{"fling.OnFlingRunning", "fling.OnStaminaChanged",
                                        "fling.OnFlingEnded"}));
    ExpectNear(fling->flingData.RawFlingVector, {2.0f, 1.0f, 4.0f});
    // The drag from (500, 500) to (700, 900) is {2, 1, 4}, and the rig's fling force of 2 makes it
    // {4, 2, 8}.
    ExpectNear(body->Velocity(), Vec3{2.0f, 1.0f, 4.0f} * constants->flingForce);

    // No button, no touch: no gesture event (the stamina spent is regenerating).
    MouseFrame(false, false, false, {700.0f, 900.0f});
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"fling.OnStaminaChanged"}));
}

TEST_F(RawTouchInputTest, OnlyTheFirstTouchDrivesTheGesture) {
    TouchFrame({{TouchPhase::Began, {100.0f, 100.0f}}, {TouchPhase::Began, {900.0f, 900.0f}}});
    ExpectExactly(listener.flings.back().unmodifiedTouchStartingPosition, {100.0f, 100.0f, 0.0f});
    // The second touch ends here, so if it counted, the journal would hold an OnFlingEnded.
    TouchFrame({{TouchPhase::Moved, {200.0f, 100.0f}}, {TouchPhase::Ended, {900.0f, 100.0f}}});
    ExpectNear(listener.flings.back().RawFlingVector, {1.0f, 1.0f, 0.0f});
    EXPECT_EQ(TakeJournal(),
              (std::vector<std::string>{"fling.OnFlingStarted", "fling.OnFlingRunning"}));
}

TEST_F(RawTouchInputTest, ARestingOrCancelledTouchSendsNothing) {
    TouchFrame({{TouchPhase::Began, {100.0f, 100.0f}}});
    TakeJournal();
    TouchFrame({{TouchPhase::Stationary, {100.0f, 100.0f}}});
    // Cancelled 300 pixels away from the start, so treating it as a move or a release would show
    // up in the journal or the velocity.
    TouchFrame({{TouchPhase::Cancelled, {400.0f, 100.0f}}});
    EXPECT_TRUE(journal.empty());
    ExpectExactly(body->Velocity(), Vec3::Zero());
}

TEST_F(RawTouchInputTest, AHoldWithoutAStartMeasuresFromTheScreenOriginAfterARelease) {
    TouchFrame({{TouchPhase::Began, {100.0f, 100.0f}}});
    TouchFrame({{TouchPhase::Ended, {200.0f, 100.0f}}});
    TouchFrame({{TouchPhase::Moved, {300.0f, 400.0f}}});
    // Measured from pixel (0, 0). Had the old start at (100, 100) survived the release, the vector
    // would be {2, 1, 3}.
    ExpectNear(listener.flings.back().RawFlingVector, {3.0f, 1.0f, 4.0f});
}

TEST_F(RawTouchInputTest, SwitchingDetectionOffLeavesTheGestureUnfinished) {
    TouchFrame({{TouchPhase::Began, {100.0f, 100.0f}}});
    TakeJournal();
    inputSwitch->SetInputSwitch(false);
    TouchFrame({{TouchPhase::Ended, {500.0f, 100.0f}}});
    // A press at another point: if the reader took it while switched off, it would replace the
    // stored start and change the vector checked at the end.
    MouseFrame(true, true, false, {500.0f, 500.0f});
    EXPECT_TRUE(journal.empty());
    ExpectExactly(body->Velocity(), Vec3::Zero());

    inputSwitch->SetInputSwitch(true);
    // The stored start survives until the next start or release.
    TouchFrame({{TouchPhase::Moved, {300.0f, 100.0f}}});
    // From the first start at (100, 100) to (300, 100) is 2 m along x.
    ExpectNear(listener.flings.back().RawFlingVector, {2.0f, 1.0f, 0.0f});
}

TEST_F(RawTouchInputTest, AVerticalCameraTurnsAnUpwardDragIntoAPureLift) {
    GameObject& cameraObject = camera->GetGameObject();
    cameraObject.GetTransform().SetRotation(Quat::Identity());  // looking along +z
    TouchFrame({{TouchPhase::Began, {500.0f, 100.0f}}});
    TouchFrame({{TouchPhase::Moved, {500.0f, 900.0f}}});
    // With this camera, screen y runs along world y. The 800 pixel drag is therefore a height
    // difference, which is dropped, and only the fixed lift remains.
    ExpectNear(listener.flings.back().RawFlingVector, {0.0f, 1.0f, 0.0f});
}

TEST_F(RawTouchInputTest, WithoutAMainCameraAHoldIsAnErrorThatNamesWhatIsMissing) {
    // The camera stays in the scene but no longer carries the tag that marks it as the main one.
    camera->GetGameObject().SetTag("Untagged");
    TouchFrame({{TouchPhase::Began, {100.0f, 100.0f}}});
    // Drops whatever the start of the touch logged, so that the count below covers the hold alone.
    Log::Clear();
    TouchFrame({{TouchPhase::Moved, {200.0f, 100.0f}}});
    const std::vector<std::string> errors = Log::Errors();
    // Stops the test here on a wrong count, because errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("RawTouchInput"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("main camera"), std::string::npos) << errors[0];
}

}  // namespace
}  // namespace Halbrook::Testing
