#include "presentation/stamina_ui.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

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
    // The cost mark and the refused flash, hidden as the scene has them; the bar is 400 pixels
    // wide, centred 100 pixels right of its anchor.
    void AddMarks() {
        stamina->slider->size = {400.0f, 20.0f};
        stamina->slider->offset = {100.0f, 0.0f};
        Scene& scene = *engine.ActiveScene();
        stamina->costMark =
            scene.CreateObject("CostMark", &stamina->GetGameObject()).AddComponent<Image>();
        stamina->refusedFlash =
            scene.CreateObject("RefusedFlash", &stamina->GetGameObject()).AddComponent<Image>();
        stamina->costMark->GetGameObject().SetActive(false);
        stamina->refusedFlash->GetGameObject().SetActive(false);
    }
    bool Shown(const Image* image) const { return image->GetGameObject().ActiveSelf(); }
    // The mark's span over the bar, in stamina (0 at the bar's left end, 100 at its right).
    std::pair<float, float> MarkSpan() const {
        const Image& mark = *stamina->costMark;
        const float centre = mark.offset.x - stamina->slider->offset.x + 200.0f;
        return {(centre - mark.size.x * 0.5f) / 4.0f, (centre + mark.size.x * 0.5f) / 4.0f};
    }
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

// Stamina 60, 10 per fling and 1 per metre: the mark spans what the release will spend, or
// with too little stamina for any fling, what it lacks, in the short colour; a release hides it.
TEST_F(StaminaUITest, WhileDraggingAMarkShowsWhatTheReleaseWillCost) {
    AddMarks();
    struct Case {
        float stamina;
        Vec3 drag;
        bool pays;
        float from, to;
    };
    // A 5 m drag costs 15; one longer than the stamina allows is cut to (60 - 10) / 10 = 5 m.
    const Case cases[] = {{60.0f, {3, 0, 4}, true, 45.0f, 60.0f},
                          {60.0f, {0, 0, 30}, true, 45.0f, 60.0f},
                          {60.0f, {0, 0, 0}, true, 50.0f, 60.0f},
                          {6.0f, {3, 0, 4}, false, 6.0f, 10.0f}};
    for (const Case& c : cases) {
        moveData->currentStamina = c.stamina;
        fling->StartFlingCalculation({100, 100, 0});
        fling->UpdateRawVector(c.drag, {100, 300, 0});
        ASSERT_TRUE(Shown(stamina->costMark)) << c.stamina;
        const auto [from, to] = MarkSpan();
        EXPECT_NEAR(from, c.from, 0.01f) << c.stamina << " drag " << c.drag.z;
        EXPECT_NEAR(to, c.to, 0.01f) << c.stamina << " drag " << c.drag.z;
        EXPECT_EQ(stamina->costMark->color, c.pays ? stamina->payingColor : stamina->shortColor);
        fling->ApplyFling();
        EXPECT_FALSE(Shown(stamina->costMark)) << c.stamina;
    }
}

TEST_F(StaminaUITest, ARefusedReleaseShakesAndFlashesTheBarThenPutsItBack) {
    AddMarks();
    engine.GetTime().timeScale = 1.0f;
    moveData->currentStamina = constants->staminaPerFling;
    Swipe({100, 100, 0}, {100, 300, 0}, {3, 0, 4});
    EXPECT_EQ(moveData->currentStamina, constants->staminaPerFling)
        << "a refused release spends nothing";
    ASSERT_TRUE(Shown(stamina->refusedFlash));
    float furthest = 0.0f;
    for (int i = 0; i < 8 && Shown(stamina->refusedFlash); ++i) {
        Frame(0.05f);
        furthest = std::max(furthest, std::fabs(stamina->slider->offset.x - 100.0f));
        EXPECT_EQ(stamina->refusedFlash->offset, stamina->slider->offset);
    }
    EXPECT_GT(furthest, stamina->shakeDistance * 0.3f);
    for (int i = 0; i < 20; ++i)
        Frame(0.05f);
    EXPECT_FALSE(Shown(stamina->refusedFlash));
    EXPECT_EQ(stamina->slider->offset, (Vec2{100.0f, 0.0f}));
}

}  // namespace
}  // namespace Halbrook::Testing
