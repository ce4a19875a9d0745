#include "presentation/arrow_ui.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "presentation/presentation_rig.h"

namespace Halbrook::Testing {
namespace {

// The drag is drawn at half its length (visualModStep 0.5), no longer than the current
// stamina's fling limit (visualModLimit 1): (stamina - 10) / 10 m, by its length.
class ArrowUITest : public PresentationRigTest {
  protected:
    static constexpr Vec3 kPlayer{1.0f, 0.5f, 4.0f};

    void SetUp() override {
        PresentationRigTest::SetUp();
        FreezeTime();
        // The sampler takes the player's new place as the fling's starting point.
        player->GetTransform().SetPosition(kPlayer);
        Frame();
    }
    LineRenderer& Line() const { return *arrow->lineRenderer; }
};

struct LimitCase {
    const char* name;
    float stamina;
    Vec3 raw;
    Vec3 end;
};

class ArrowUILimitTest : public ArrowUITest, public ::testing::WithParamInterface<LimitCase> {};

TEST_P(ArrowUILimitTest, DrawsTheScaledDragFromThePlayerWithinTheStaminasLimit) {
    moveData->currentStamina = GetParam().stamina;
    fling->StartFlingCalculation({100, 100, 0});
    fling->UpdateRawVector(GetParam().raw, {100, 300, 0});
    ASSERT_EQ(Line().points.size(), 2u);
    EXPECT_EQ(Line().points[0], kPlayer);
    EXPECT_EQ(Line().points[1], kPlayer + GetParam().end) << Line().points[1];
}

// A drag of (30, 0, 40) is drawn as (15, 0, 20), 25 m long, before the limit.
INSTANTIATE_TEST_SUITE_P(
    Stamina, ArrowUILimitTest,
    ::testing::Values(LimitCase{"ShortDrag", 100.0f, {4, 1, 6}, {2, 0.5f, 3}},
                      LimitCase{"FullBar", 100.0f, {30, 0, 40}, {5.4f, 0, 7.2f}},
                      LimitCase{"HalfTheBar", 55.0f, {30, 0, 40}, {2.7f, 0, 3.6f}},
                      LimitCase{"ExactlyOneFling", 10.0f, {30, 0, 40}, {0, 0, 0}},
                      // Below one fling the limit grows again with the shortfall.
                      LimitCase{"HalfAFlingShort", 5.0f, {30, 0, 40}, {0.3f, 0, 0.4f}},
                      LimitCase{"Empty", 0.0f, {30, 0, 40}, {0.6f, 0, 0.8f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ArrowUITest, TheArrowShowsFromTheStartUntilAnAppliedFling) {
    EXPECT_FALSE(Line().IsVisible());
    fling->StartFlingCalculation({100, 100, 0});
    EXPECT_TRUE(Line().IsVisible());
    fling->UpdateRawVector({0, 1, 4}, {100, 300, 0});
    fling->ApplyFling();
    EXPECT_FALSE(Line().IsVisible());
    EXPECT_EQ(Line().points, (std::vector<Vec3>{Vec3::Zero(), Vec3::Zero()}));

    // A refused release leaves the arrow up as it was.
    moveData->currentStamina = 5.0f;
    fling->StartFlingCalculation({100, 100, 0});
    fling->UpdateRawVector({0, 1, 4}, {100, 300, 0});
    const std::vector<Vec3> drawn = Line().points;
    fling->ApplyFling();
    EXPECT_TRUE(Line().IsVisible());
    EXPECT_EQ(Line().points, drawn);
}

}  // namespace
}  // namespace Halbrook::Testing
