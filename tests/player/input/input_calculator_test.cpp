/*
 * Runs four raw input operations on both calculators and checks that a call does nothing but log
 * an error. The operation is the test parameter: its name goes into the expected log text and the
 * test's own name, and its function makes the call. A listener subscribed to both calculators, the
 * stamina and the body's velocity would show any other effect.
 */
#include "player/input/input_calculator.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "player/player_rig.h"

namespace Halbrook::Testing {
namespace {

struct ListenerOperation {
    const char* name;
    std::function<void(Player::Input::IInputListener&)> call;
};

class InputCalculatorTest : public PlayerRigTest,
                            public ::testing::WithParamInterface<ListenerOperation> {};

TEST_P(InputCalculatorTest, TheRawInputOperationsOnlyReportThatTheyAreNotImplemented) {
    RecordingListener listener{journal, "listener"};
    fling->Subscribe(listener);
    curve->Subscribe(listener);
    const float stamina = moveData->currentStamina;
    // Cleared after setup and subscribing, so that Errors() holds only what the loop below logs.
    Log::Clear();

    // Fling comes before curve because the expected vector is compared in order.
    for (Player::Input::IInputListener* calculator :
         std::vector<Player::Input::IInputListener*>{fling, curve}) {
        GetParam().call(*calculator);
    }

    EXPECT_EQ(Log::Errors(),
              (std::vector<std::string>{
                  std::string("FlingCalculator.") + GetParam().name + ": not implemented",
                  std::string("CurveCalculator.") + GetParam().name + ": not implemented"}));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(moveData->currentStamina, stamina);
    ExpectExactly(body->Velocity(), Vec3::Zero());
}

// Its x lies well past the rig's dead zone of 0.2, so an operation that did act on it would have
// something to report.
const Vec3 kSample{0.9f, 0.0f, 0.0f};

INSTANTIATE_TEST_SUITE_P(
    Operations, InputCalculatorTest,
    ::testing::Values(
        ListenerOperation{"OnTouchStarted",
                          [](Player::Input::IInputListener& l) { l.OnTouchStarted(kSample); }},
        ListenerOperation{"OnTouchDragged",
                          [](Player::Input::IInputListener& l) { l.OnTouchDragged(kSample); }},
        ListenerOperation{"OnTouchEnded",
                          [](Player::Input::IInputListener& l) { l.OnTouchEnded(kSample); }},
        ListenerOperation{
            "OnAccelerometerChanged",
            [](Player::Input::IInputListener& l) { l.OnAccelerometerChanged(kSample); }}),
    [](const ::testing::TestParamInfo<ListenerOperation>& info) { return info.param.name; });

}  // namespace
}  // namespace Halbrook::Testing
