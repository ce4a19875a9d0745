// A tutorial prompt in a scene of its own: the words follow the device in use, and the prompt
// hides under the screens that cover the run.
#include "presentation/control_prompt.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/audio/recording_audio.h"
#include "platform/prefs/memory_prefs.h"
#include "platform/remote/memory_remote_settings.h"
#include "platform/runtime/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Halbrook::Player::Presentation {
namespace {

// Builds the prompt with its own label and picture, and two screens that can cover it. Each test
// switches the device or a screen, runs a frame and looks at the result.
class ControlPromptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The builder runs inside LoadScene and fills the pointers below, so they are valid once
        // SetUp returns. Both screens start inactive, which leaves the prompt free to show.
        engine.RegisterScene(1, [this](Scene& scene) {
            deathScreen = &scene.CreateObject("DeathScreen");
            deathScreen->SetActive(false);
            pausePanel = &scene.CreateObject("PausePanel");
            pausePanel->SetActive(false);
            GameObject& object = scene.CreateObject("CurveTutorialAnimation");
            picture = object.AddComponent<Image>();
            label = object.AddComponent<Text>();
            prompt = object.AddComponent<ControlPrompt>();
            prompt->label = label;
            prompt->picture = picture;
            prompt->touchText = "Tilt your phone to turn";
            prompt->keysText = "Hold Left / Right to turn";
            prompt->coveringScreens = {deathScreen, pausePanel};
        });
        engine.LoadScene(1);
    }
    void Frame() { engine.Frame(0.25f); }
    // True only with both parts visible. Its opposite would pass with just one of them hidden, so
    // the hiding test checks the two separately.
    bool Shown() const { return label->IsVisible() && picture->IsVisible(); }

    // The engine is given pointers to these services. Declared before it, they are destroyed after
    // it.
    MemoryPrefs prefs;
    MemoryRemoteSettings remote;
    RecordingAudio audio;
    Engine engine{EngineServices{&audio, &prefs, &remote}};
    GameObject* deathScreen = nullptr;
    GameObject* pausePanel = nullptr;
    Image* picture = nullptr;
    Text* label = nullptr;
    ControlPrompt* prompt = nullptr;
};

// Switching there and back shows that the words are chosen again while the scene runs, not just
// once at its start.
TEST_F(ControlPromptTest, NamesTheControlOfTheDeviceInUse) {
    Frame();
    EXPECT_EQ(label->text, "Hold Left / Right to turn");
    engine.GetInput().touchScreen = true;
    Frame();
    EXPECT_EQ(label->text, "Tilt your phone to turn");
    engine.GetInput().touchScreen = false;
    Frame();
    EXPECT_EQ(label->text, "Hold Left / Right to turn");
}

TEST_F(ControlPromptTest, HidesWhileADeathOrPauseScreenIsUp) {
    Frame();
    EXPECT_TRUE(Shown());
    // One screen is raised at a time with the other down, so either alone must hide the prompt,
    // and lowering it must bring the prompt back.
    for (GameObject* screen : {deathScreen, pausePanel}) {
        screen->SetActive(true);
        Frame();
        EXPECT_FALSE(label->IsVisible()) << screen->Name();
        EXPECT_FALSE(picture->IsVisible()) << screen->Name();
        screen->SetActive(false);
        Frame();
        EXPECT_TRUE(Shown()) << screen->Name();
    }
}

}  // namespace
}  // namespace Halbrook::Player::Presentation
