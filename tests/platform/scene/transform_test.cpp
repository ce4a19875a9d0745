#include <gtest/gtest.h>

#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace Halbrook {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

class TransformTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.RegisterScene(0, [](Scene&) {});
        engine.LoadScene(0);
    }
    GameObject& Object(const char* name, GameObject* parent = nullptr) {
        return engine.ActiveScene()->CreateObject(name, parent);
    }

    Engine engine{EngineServices{}};
};

// The world values are kept between changes; each kind of change above an object, read after
// the object's world values were read, still shows in them.
TEST_F(TransformTest, WorldValuesFollowEveryChangeAboveThemAfterBeingRead) {
    GameObject& base = Object("Base");
    GameObject& arm = Object("Arm", &base);
    GameObject& hand = Object("Hand", &arm);
    arm.GetTransform().SetLocalPosition({0, 0, 2});
    hand.GetTransform().SetLocalPosition({1, 0, 0});
    ExpectNear(hand.GetTransform().Position(), {1, 0, 2});

    base.GetTransform().SetPosition({0, 5, 0});
    ExpectNear(hand.GetTransform().Position(), {1, 5, 2});

    arm.GetTransform().SetLocalRotation(Quat::AngleAxis(90.0f, Vec3::Up()));
    ExpectNear(hand.GetTransform().Position(), {0, 5, 1});
    ExpectNear(hand.GetTransform().Forward(), arm.GetTransform().Forward());

    base.GetTransform().SetLocalScale({2, 2, 2});
    ExpectNear(hand.GetTransform().LossyScale(), {2, 2, 2});
    ExpectNear(hand.GetTransform().Position(), {0, 5, 2});

    GameObject& other = Object("Other");
    other.GetTransform().SetPosition({10, 0, 0});
    hand.SetParent(&other, false);
    ExpectNear(hand.GetTransform().Position(), {11, 0, 0});
    ExpectNear(hand.GetTransform().LossyScale(), {1, 1, 1});

    arm.SetParent(&other, true);  // the arm keeps its place; the hand is no longer under it
    other.GetTransform().SetPosition({20, 0, 0});
    ExpectNear(hand.GetTransform().Position(), {21, 0, 0});
}

}  // namespace
}  // namespace Halbrook
