#include "presentation/stamina_ui.h"

#include <gtest/gtest.h>

#include "presentation/presentation_rig.h"

namespace Halbrook::Testing {
namespace {

class StaminaUITest : public PresentationRigTest {
  protected:
    void SetUp() override {
        PresentationRigTest::SetUp();
        FreezeTime();
    }
    float Bar() const { return stamina->slider->Value(); }
};

TEST_F(StaminaUITest, TheBarShowsTheStaminaOutOfAHundred) {
    // The refill reports the stamina every frame it is below the cap, even with time stopped.
    moveData->currentStamina = 57.0f;
    Frame();
    EXPECT_EQ(Bar(), 0.57f);
}

TEST_F(StaminaUITest, AnAppliedFlingEmptiesTheBarByItsCost) {
    ASSERT_EQ(moveData->currentStamina, 100.0f);
    // 10 for the fling and 5 for its 5 m.
    Swipe({100, 100, 0}, {100, 300, 0}, {3, 0, 4});
    EXPECT_FLOAT_EQ(Bar(), 0.85f);
}

}  // namespace
}  // namespace Halbrook::Testing
