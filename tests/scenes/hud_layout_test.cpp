// Where the shipped scenes put their HUD on a phone whose screen has a notch, rounded corners
// and a home indicator, held upright or on its side: every button and label inside the safe
// area, the corner buttons at its corners, and the dims over the whole screen.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/widget.h"
#include "scenes/game_scenes.h"
#include "scenes/gameplay_scene_rig.h"

namespace Halbrook {
namespace {

// The corner buttons' gap to the safe area's edges, in pixels.
constexpr float kCornerMargin = 24.0f;

struct Rect {
    float left, bottom, right, top;
};

Rect RectOf(const Widget& widget) {
    const Vec2 centre = widget.ScreenPosition();
    const Vec2 half = widget.size * 0.5f;
    return {centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y};
}

std::string Describe(const Widget& widget) {
    const Rect r = RectOf(widget);
    return widget.GetGameObject().Name() + " spans x " + std::to_string(r.left) + ".." +
           std::to_string(r.right) + ", y " + std::to_string(r.bottom) + ".." +
           std::to_string(r.top);
}

struct PhoneCase {
    const char* what;
    int width;  // game pixels; always 1920 high
    SafeAreaInsets insets;
};

void PrintTo(const PhoneCase& c, std::ostream* out) {
    *out << c.what;
}

class HudLayoutTest : public Testing::GameplaySceneRig,
                      public ::testing::WithParamInterface<PhoneCase> {
  protected:
    void SetUp() override {
        GameplaySceneRig::SetUp();
        Load("hud");
    }
    // The screen of the case, as the front end hands it to the frame.
    void TakeScreen() {
        InputState& input = engine.GetInput();
        input.screenWidth = GetParam().width;
        input.screenHeight = 1920;
        input.safeArea = GetParam().insets;
    }
    Rect Safe() const {
        const SafeAreaInsets& in = GetParam().insets;
        return {in.left, in.bottom, static_cast<float>(GetParam().width) - in.right,
                1920.0f - in.top};
    }

    // Every widget of the scene on screen, shown or hidden for now.
    void ExpectTheHudInsideTheSafeAreaAndTheDimsOverTheScreen() {
        TakeScreen();
        const Rect safe = Safe();
        int dims = 0;
        for (const Widget* widget : engine.ActiveScene()->FindComponents<Widget>()) {
            const Rect r = RectOf(*widget);
            if (widget->area == WidgetArea::Safe) {
                EXPECT_TRUE(r.left >= safe.left && r.right <= safe.right &&
                            r.bottom >= safe.bottom && r.top <= safe.top)
                    << Describe(*widget);
                continue;
            }
            // A plain panel on the whole screen is a dim: it covers every edge.
            const auto* image = dynamic_cast<const Image*>(widget);
            if (image == nullptr || !image->sprite.empty() || widget->size.y < 1920.0f) continue;
            ++dims;
            EXPECT_TRUE(r.left <= 0.0f && r.bottom <= 0.0f &&
                        r.right >= static_cast<float>(GetParam().width) && r.top >= 1920.0f)
                << Describe(*widget);
        }
        EXPECT_GT(dims, 0) << "the scene has a background or a dim";
    }

    // Each widget on `name`'s object (its face, its button, its label) has its top corner on
    // the `leftCorner` or right one of the safe area, a margin in from both edges.
    void ExpectAtTheSafeCorner(const std::string& name, bool leftCorner) {
        const GameObject* object = engine.ActiveScene()->Find(name);
        ASSERT_NE(object, nullptr) << name;
        ASSERT_NE(object->GetComponent<Button>(), nullptr) << name;
        const Rect safe = Safe();
        for (const Widget* widget : object->GetComponentsInChildren<Widget>()) {
            const Rect r = RectOf(*widget);
            if (leftCorner) {
                EXPECT_FLOAT_EQ(r.left, safe.left + kCornerMargin) << Describe(*widget);
            } else {
                EXPECT_FLOAT_EQ(r.right, safe.right - kCornerMargin) << Describe(*widget);
            }
            EXPECT_FLOAT_EQ(r.top, safe.top - kCornerMargin) << Describe(*widget);
        }
    }
};

TEST_P(HudLayoutTest, TheGameplayHudKeepsInsideTheSafeArea) {
    ExpectTheHudInsideTheSafeAreaAndTheDimsOverTheScreen();
    ExpectAtTheSafeCorner("UI/Pause/PauseButton", true);
    ExpectAtTheSafeCorner("UI/Options/OptionsButton", false);
    ExpectAtTheSafeCorner("Ads/AdScreen/AdCloseButton", false);
}

// The tuning overlay's rows: each label just left of its field, however wide the screen.
TEST_P(HudLayoutTest, TheTuningOverlaysLabelsSitBesideTheirFields) {
    TakeScreen();
    const GameObject* overlay = engine.ActiveScene()->Find("UI/Options/Overlay");
    ASSERT_NE(overlay, nullptr);
    int rows = 0;
    for (const InputField* field : overlay->GetComponentsInChildren<InputField>()) {
        std::string name = field->GetGameObject().Name();
        ASSERT_GT(name.size(), 3u);
        name.replace(name.size() - 3, 3, "Label");
        const GameObject* labelObject = field->GetGameObject().Parent()->FindChild(name);
        ASSERT_NE(labelObject, nullptr) << name;
        const Widget* label = labelObject->GetComponent<Widget>();
        ASSERT_NE(label, nullptr) << name;
        const float gap = RectOf(*field).left - RectOf(*label).right;
        EXPECT_GE(gap, 0.0f) << Describe(*label) << " / " << Describe(*field);
        EXPECT_LE(gap, 100.0f) << Describe(*label) << " / " << Describe(*field);
        EXPECT_NEAR(RectOf(*label).bottom, RectOf(*field).bottom, 1.0f) << name;
        ++rows;
    }
    EXPECT_GT(rows, 0);
}

TEST_P(HudLayoutTest, TheMainMenuKeepsInsideTheSafeArea) {
    Enter(Scenes::kMainMenuScene);
    ExpectTheHudInsideTheSafeAreaAndTheDimsOverTheScreen();
}

INSTANTIATE_TEST_SUITE_P(
    Phones, HudLayoutTest,
    ::testing::Values(PhoneCase{"portrait without insets", 1080, {}},
                      // A notch at the top, the home indicator at the bottom.
                      PhoneCase{"portrait with a notch", 1080, {0.0f, 132.0f, 0.0f, 102.0f}},
                      // A 1280 x 720 window is 3413 x 1920 game pixels.
                      PhoneCase{"landscape without insets", 3413, {}},
                      // On its side: the cut-out and the rounded corners left and right.
                      PhoneCase{"landscape with a notch", 3413, {130.0f, 0.0f, 130.0f, 94.0f}}));

}  // namespace
}  // namespace Halbrook
