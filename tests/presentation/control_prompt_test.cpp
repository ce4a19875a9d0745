// A tutorial prompt in a scene of its own: the words follow the device in use, and the prompt
// hides under the screens that cover the run, and goes once done or when its time is up.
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

class ControlPromptTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.RegisterScene(1, [this](Scene& scene) {
            deathScreen = &scene.CreateObject("DeathScreen");
            deathScreen->SetActive(false);
            pausePanel = &scene.CreateObject("PausePanel");
            pausePanel->SetActive(false);
            GameObject& object = scene.CreateObject("CurveTutorialAnimation");
            picture = object.AddComponent<Image>();
            backing = scene.CreateObject("Plate", &object).AddComponent<Image>();
            promptObject = &object;
            label = object.AddComponent<Text>();
            prompt = object.AddComponent<ControlPrompt>();
            prompt->label = label;
            prompt->picture = picture;
            prompt->backing = backing;
            prompt->touchText = "Tilt your phone to turn";
            prompt->keysText = "Hold Left / Right to turn";
            prompt->dragText = "Drag sideways to turn";
            prompt->coveringScreens = {deathScreen, pausePanel};
        });
        engine.LoadScene(1);
    }
    void Frame() { engine.Frame(0.25f); }
    bool Shown() const {
        return label->IsVisible() && picture->IsVisible() && backing->IsVisible();
    }
    bool Hidden() const {
        return !label->IsVisible() && !picture->IsVisible() && !backing->IsVisible();
    }

    MemoryPrefs prefs;
    MemoryRemoteSettings remote;
    RecordingAudio audio;
    Engine engine{EngineServices{&audio, &prefs, &remote}};
    GameObject* deathScreen = nullptr;
    GameObject* pausePanel = nullptr;
    Image* picture = nullptr;
    Image* backing = nullptr;
    GameObject* promptObject = nullptr;
    Text* label = nullptr;
    ControlPrompt* prompt = nullptr;
};

TEST_F(ControlPromptTest, NamesTheControlOfTheDeviceInUse) {
    Frame();
    EXPECT_EQ(label->text, "Hold Left / Right to turn");
    engine.GetInput().touchScreen = true;
    Frame();
    EXPECT_EQ(label->text, "Tilt your phone to turn");
    // A touch screen without a motion sensor steers by dragging; the keys stay the keys.
    engine.GetInput().dragSteering = true;
    Frame();
    EXPECT_EQ(label->text, "Drag sideways to turn");
    engine.GetInput().touchScreen = false;
    Frame();
    EXPECT_EQ(label->text, "Hold Left / Right to turn");
}

TEST_F(ControlPromptTest, HidesWhileADeathOrPauseScreenIsUp) {
    Frame();
    EXPECT_TRUE(Shown());
    for (GameObject* screen : {deathScreen, pausePanel}) {
        screen->SetActive(true);
        Frame();
        EXPECT_TRUE(Hidden()) << screen->Name();
        screen->SetActive(false);
        Frame();
        EXPECT_TRUE(Shown()) << screen->Name();
    }
}

// Frames of 0.25 s, a prompt of 1 s: up for four frames unless done, and up again with a fresh
// time when its stage shows it again.
TEST_F(ControlPromptTest, GoesOnceDoneOrWhenItsTimeIsUp) {
    prompt->showSeconds = 1.0f;
    promptObject->SetActive(false);
    promptObject->SetActive(true);
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
        EXPECT_TRUE(Shown()) << frame;
    }
    Frame();
    EXPECT_TRUE(Hidden());
    promptObject->SetActive(false);
    promptObject->SetActive(true);
    Frame();
    EXPECT_TRUE(Shown());
    prompt->Done();
    EXPECT_TRUE(Hidden());
    Frame();
    EXPECT_TRUE(Hidden());
}

}  // namespace
}  // namespace Halbrook::Player::Presentation
