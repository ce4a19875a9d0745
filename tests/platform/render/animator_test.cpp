#include "platform/render/animator.h"

#include <gtest/gtest.h>

#include <string>

#include "one_scene_fixture.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"

namespace Halbrook {
namespace {

class AnimatorTest : public Testing::OneSceneTest {
  protected:
    void SetUp() override {
        OneSceneTest::SetUp();
        animatorPtr = scene().CreateObject("Skater").AddComponent<Animator>();
    }
    Animator* animatorPtr = nullptr;
    Animator& animator() { return *animatorPtr; }
};

TEST_F(AnimatorTest, TriggersAreKeptInOrderWithTheirFrameUntilConsumed) {
    animator().SetTrigger("Anim_Fling");
    engine.Frame(0.02f);
    engine.Frame(0.02f);
    animator().SetTrigger("Anim_SwerveLeft");
    animator().SetTrigger("Anim_SwerveLeft");

    const auto pending = animator().PendingTriggers();
    ASSERT_EQ(pending.size(), 3u);
    EXPECT_EQ(pending[0].name, "Anim_Fling");
    EXPECT_EQ(pending[0].frame, 0);
    EXPECT_EQ(pending[1].name, "Anim_SwerveLeft");
    EXPECT_EQ(pending[1].frame, 2);
    EXPECT_EQ(pending[2].frame, 2);

    const auto consumed = animator().ConsumeTriggers();
    EXPECT_EQ(consumed.size(), 3u);
    EXPECT_TRUE(animator().PendingTriggers().empty());
    animator().SetTrigger("Anim_SwerveRight");
    ASSERT_EQ(animator().PendingTriggers().size(), 1u);
    EXPECT_EQ(animator().PendingTriggers()[0].name, "Anim_SwerveRight");
}

TEST_F(AnimatorTest, ParametersHoldTheirLastValueAndReadZeroUntilSet) {
    EXPECT_EQ(animator().GetFloat("Speed"), 0.0f);
    EXPECT_FALSE(animator().GetBool("Grounded"));
    animator().SetFloat("Speed", 3.5f);
    animator().SetFloat("Speed", 7.25f);
    animator().SetBool("Grounded", true);
    EXPECT_EQ(animator().GetFloat("Speed"), 7.25f);
    EXPECT_TRUE(animator().GetBool("Grounded"));
    EXPECT_EQ(animator().Floats().size(), 1u);
    // Triggers and parameters do not mix.
    EXPECT_TRUE(animator().PendingTriggers().empty());
}

TEST_F(AnimatorTest, ACloneStartsWithoutTheOriginalsTriggersAndParameters) {
    animator().controller = "Skater";
    animator().SetTrigger("Anim_Fling");
    animator().SetFloat("Speed", 2.0f);
    const Animator& cloned =
        *scene().Instantiate(animator().GetGameObject()).GetComponent<Animator>();
    EXPECT_EQ(cloned.controller, "Skater");
    EXPECT_TRUE(cloned.PendingTriggers().empty());
    EXPECT_EQ(cloned.GetFloat("Speed"), 0.0f);
}

}  // namespace
}  // namespace Halbrook

namespace Halbrook {
namespace {

TEST(AnimatorPendingTriggersTest, AnUnconsumedAnimatorKeepsOnlyTheNewestTriggers) {
    Engine engine{EngineServices{}};
    engine.RegisterScene(0, [](Scene&) {});
    engine.LoadScene(0);
    auto* animator = engine.ActiveScene()->CreateObject("Skater").AddComponent<Animator>();
    for (int i = 0; i < 1000; ++i)
        animator->SetTrigger("Anim_Swerve_" + std::to_string(i));
    const auto& pending = animator->PendingTriggers();
    ASSERT_EQ(pending.size(), Animator::kMaxPendingTriggers);
    // The newest, oldest first.
    const int first = 1000 - static_cast<int>(Animator::kMaxPendingTriggers);
    for (std::size_t i = 0; i < pending.size(); ++i)
        EXPECT_EQ(pending[i].name, "Anim_Swerve_" + std::to_string(first + static_cast<int>(i)));
}

}  // namespace
}  // namespace Halbrook
