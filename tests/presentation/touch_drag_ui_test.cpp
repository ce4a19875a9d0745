#include "presentation/touch_drag_ui.h"

#include <gtest/gtest.h>

#include <string>

#include "presentation/presentation_rig.h"

namespace Halbrook::Testing {
namespace {

// A full bar flings at most (100 - 10) / cost / 10 m; times the cost and visualModifier 20 that
// is a reach of 180 pixels on a 1920-pixel screen.
class TouchDragUITest : public PresentationRigTest {
  protected:
    Image& Start() const { return *touchDrag->touchStart; }
    Image& End() const { return *touchDrag->touchEnd; }
    void Drag(Vec3 from, Vec3 to) {
        fling->StartFlingCalculation(from);
        fling->UpdateRawVector({0, 1, 1}, to);
    }
};

struct ReachCase {
    const char* name;
    int screenHeight;
    float vectorStaminaCost;
    float stamina;
    Vec3 finger;
    Vec2 touchEnd;
};

class TouchDragUIReachTest : public TouchDragUITest,
                             public ::testing::WithParamInterface<ReachCase> {
  protected:
    void SetUp() override {
        screenHeight = GetParam().screenHeight;
        TouchDragUITest::SetUp();
    }
};

TEST_P(TouchDragUIReachTest, KeepsTheFingerMarkerWithinTheReach) {
    constants->vectorStaminaCost = GetParam().vectorStaminaCost;
    moveData->currentStamina = GetParam().stamina;
    Drag({100, 200, 0}, GetParam().finger);
    EXPECT_EQ(Start().ScreenPosition(), Vec2(100, 200));
    const Vec2 end = End().ScreenPosition();
    EXPECT_NEAR(end.x, GetParam().touchEnd.x, 1e-3f);
    EXPECT_NEAR(end.y, GetParam().touchEnd.y, 1e-3f);
}

// A drag of (300, 400), 500 pixels, is cut to the reach along its own direction.
INSTANTIATE_TEST_SUITE_P(
    Screens, TouchDragUIReachTest,
    ::testing::Values(
        ReachCase{"Tall", 1920, 1.0f, 100.0f, {400, 600, 0}, {208, 344}},
        ReachCase{"HalfAsTall", 960, 1.0f, 100.0f, {400, 600, 0}, {154, 272}},
        // The cost shortens the fling but lengthens the reach by as much.
        ReachCase{"DearerStamina", 1920, 2.0f, 100.0f, {400, 600, 0}, {208, 344}},
        // The reach is the full bar's, whatever is left of it.
        ReachCase{"LowStamina", 1920, 1.0f, 20.0f, {400, 600, 0}, {208, 344}},
        ReachCase{"ShortDragTall", 1920, 1.0f, 100.0f, {160, 280, 0}, {160, 280}},
        ReachCase{"ShortDragHalfAsTall", 960, 1.0f, 100.0f, {130, 240, 0}, {130, 240}},
        ReachCase{"AtTheReachHalfAsTall", 960, 1.0f, 100.0f, {154, 272, 0}, {154, 272}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TouchDragUITest, AShortDragPutsTheMarkerExactlyUnderTheFinger) {
    // Values where start + (finger - start) rounds away from the finger.
    Drag({31.2f, 36.3f, 0}, {124.1f, 116.6f, 0});
    const Vec2 end = End().ScreenPosition();
    EXPECT_EQ(end.x, 124.1f);
    EXPECT_EQ(end.y, 116.6f);
}

TEST_F(TouchDragUITest, BeforeTheFirstHoldTheEndMarkerSitsOnTheStart) {
    Drag({100, 200, 0}, {300, 300, 0});
    fling->ApplyFling();
    fling->StartFlingCalculation({640, 720, 0});
    EXPECT_EQ(Start().ScreenPosition(), Vec2(640, 720));
    EXPECT_EQ(End().ScreenPosition(), Vec2(640, 720));
}

TEST_F(TouchDragUITest, TheMarkersShowFromTheStartUntilAnAppliedFling) {
    EXPECT_FALSE(Start().IsVisible());
    EXPECT_FALSE(End().IsVisible());
    Drag({100, 200, 0}, {100, 300, 0});
    EXPECT_TRUE(Start().IsVisible());
    EXPECT_TRUE(End().IsVisible());
    fling->ApplyFling();
    EXPECT_FALSE(Start().IsVisible());
    EXPECT_FALSE(End().IsVisible());

    // A refused release leaves them as they were, until the next gesture starts.
    moveData->currentStamina = 5.0f;
    Drag({100, 200, 0}, {100, 300, 0});
    fling->ApplyFling();
    EXPECT_TRUE(Start().IsVisible());
    EXPECT_TRUE(End().IsVisible());
}

}  // namespace
}  // namespace Halbrook::Testing
