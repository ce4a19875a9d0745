// The main menu as content/scenes/main_menu.yaml builds it, driven by clicks on its buttons by
// object name, with an in-memory store and a recording audio backend.
#include "menus/main_menu.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "flow/tutorial.h"
#include "flow/uisfx.h"
#include "menus/light_manager.h"
#include "platform/audio/recording_audio.h"
#include "platform/content/content_loader.h"
#include "platform/content/content_path.h"
#include "platform/core/log.h"
#include "platform/prefs/memory_prefs.h"
#include "platform/remote/memory_remote_settings.h"
#include "platform/render/light.h"
#include "platform/runtime/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "scenes/game_scenes.h"
#include "score/score_calculator.h"

namespace Halbrook {
namespace {

using Names = std::vector<std::string>;

// Create doubles as the lookup: a null result means the registry does not know the type name yet,
// and only then is the type registered.
template <class T>
void RegisterIfMissing(ComponentRegistry& registry) {
    if (!registry.Create(T::kTypeName)) registry.Register<T>();
}

// Starts from the game's own registry and adds the three types this scene needs, whether or not
// the game has registered them already.
ComponentRegistry MenuRegistry() {
    ComponentRegistry registry = Scenes::MakeComponentRegistry();
    RegisterIfMissing<MainMenu>(registry);
    RegisterIfMissing<LightManager>(registry);
    RegisterIfMissing<Flow::UISFX>(registry);
    return registry;
}

class MainMenuTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        Log::Clear();
        // The hook dereferences the active scene on each frame, so a scene must be loaded before
        // the first Frame().
        engine.AddFrameHook([](Engine& e) { Button::ReportUnmatchedClicks(*e.ActiveScene()); });
        // The content is read when the scene is loaded, not here, and the registry is captured
        // through the fixture, which owns it.
        engine.RegisterScene(0, [this](Scene& scene) {
            ContentLoader(registry).LoadObjects(scene, ContentPath("scenes/main_menu.yaml"));
        });
        // Stands in for the gameplay scene: only its light is of interest here.
        engine.RegisterScene(1, [this](Scene& scene) {
            GameObject& sun = scene.CreateObject("Sun");
            gameplayLight = sun.AddComponent<Light>();
            sun.AddComponent<LightManager>()->light = gameplayLight;
        });
    }
    void TearDown() override { EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front(); }

    // Loads the menu and runs its first frame.
    void StartMenu() {
        // A test can write settings to the store before calling this, since the menu reads them as
        // it starts. The menu pointer is looked up again because each load builds new objects.
        engine.LoadScene(0);
        menu = engine.ActiveScene()->FindComponent<MainMenu>();
        ASSERT_NE(menu, nullptr);
        Frame();
    }
    // Clearing the events after the step makes a click or a back press last one frame; without it
    // the next frame would handle the same input again.
    void Frame() {
        engine.Frame(kFrame);
        engine.GetInput().ClearFrameEvents();
    }
    void Click(const std::string& button) {
        // Cleared before the click, so the recorded events afterwards belong to this click alone
        // and not to the menu's start or an earlier button.
        audio.Clear();
        engine.GetInput().clicks.push_back(button);
        Frame();
    }
    // Hidden objects are found as well, which the tests need for the confirmation box and the
    // tutorial note before they appear.
    GameObject& Find(const char* path) const {
        GameObject* object = engine.ActiveScene()->Find(path);
        EXPECT_NE(object, nullptr) << path;
        return *object;
    }
    std::string Label(const char* path) const { return Find(path).GetComponent<Text>()->text; }
    std::string ShadowLabel() const { return Label("UI/ShadowButton"); }
    // Reads the state from the icons and also checks that exactly one of the two is active, so a
    // menu that showed both or neither would fail in each test that asks.
    bool SoundIconsShowOn() const {
        const bool on = Find("UI/SoundButton/SoundOnIcon").ActiveSelf();
        EXPECT_NE(on, Find("UI/SoundButton/SoundOffIcon").ActiveSelf()) << "one icon at a time";
        return on;
    }
    // Empty when the key is absent, so a default that is only assumed and never written does not
    // pass for a stored one.
    std::optional<int> Stored(const char* key) const {
        if (!prefs.HasKey(key)) return std::nullopt;
        return prefs.GetInt(key);
    }

    // Declared before the engine, which keeps pointers to these services until it is destroyed.
    MemoryPrefs prefs;
    MemoryRemoteSettings remote;
    RecordingAudio audio;
    ComponentRegistry registry = MenuRegistry();
    Engine engine{EngineServices{&audio, &prefs, &remote}};
    MainMenu* menu = nullptr;
    Light* gameplayLight = nullptr;
};

// The defaults are written back on the first start, so sound and shadows both hold 1 afterwards.
// The mute state is posted before the music begins.
TEST_F(MainMenuTest, AFreshInstallStartsWithSoundOnMidDetailAndTheMenuMusicAndNoHighScore) {
    StartMenu();
    // The extra parentheses keep the macro from splitting the braced list at its comma. This is an
    // ASSERT because the next line indexes the list.
    ASSERT_EQ(audio.PostedEventNames(), (Names{"Unmute_All", "Play_MenuMusic"}));
    EXPECT_EQ(audio.PostedEvents()[0].sourceName, "Menu");
    EXPECT_TRUE(SoundIconsShowOn());
    EXPECT_EQ(Stored(MainMenu::isSoundOnKey), 1);
    EXPECT_EQ(Stored(MainMenu::shadowStateKey), 1);
    EXPECT_EQ(ShadowLabel(), "Mid detail");
    EXPECT_EQ(Label("UI/HighScoreNumber"), "0");
}

TEST_F(MainMenuTest, TheShadowButtonCyclesThroughTheThreeQualities) {
    StartMenu();
    // A fresh menu begins at 1, so the first click gives 2, the second wraps to 0 and the third
    // returns to 1.
    const std::vector<std::pair<int, std::string>> expected = {
        {2, "High detail"}, {0, "Low detail"}, {1, "Mid detail"}};
    for (const auto& [state, label] : expected) {
        Click("ShadowButton");
        EXPECT_EQ(Stored(MainMenu::shadowStateKey), state);
        EXPECT_EQ(ShadowLabel(), label);
        ASSERT_EQ(audio.PostedEventNames(), Names{"Play_UI_Click"});
        EXPECT_EQ(audio.PostedEvents()[0].sourceName, "Menu");
    }
}

struct StoredSettingCase {
    const char* name;
    std::optional<int> stored;
    // What the store must hold after the menu's first frame, which may differ from what was there
    // before: the menu writes back the value it settled on.
    int storedAfterStart;
};

// Takes the menu from the fixture and the cases from the parameter interface, so the plain tests
// above are not repeated for each case.
class MainMenuSoundTest : public MainMenuTest,
                          public ::testing::WithParamInterface<StoredSettingCase> {};

// A stored 2 is not 1, so the menu starts muted, shows the off icon and overwrites the 2 with 0.
// An absent key, by contrast, starts with sound on.
TEST_P(MainMenuSoundTest, OnlyAStoredOneCountsAsSoundOn) {
    const StoredSettingCase& c = GetParam();
    if (c.stored) prefs.SetInt(MainMenu::isSoundOnKey, *c.stored);
    StartMenu();
    const bool on = c.storedAfterStart == 1;
    EXPECT_EQ(Stored(MainMenu::isSoundOnKey), c.storedAfterStart);
    EXPECT_EQ(audio.PostedEventNames(), (Names{on ? "Unmute_All" : "Mute_All", "Play_MenuMusic"}));
    EXPECT_EQ(SoundIconsShowOn(), on);
}

INSTANTIATE_TEST_SUITE_P(Stored, MainMenuSoundTest,
                         ::testing::Values(StoredSettingCase{"Absent", std::nullopt, 1},
                                           StoredSettingCase{"On", 1, 1},
                                           StoredSettingCase{"Off", 0, 0},
                                           StoredSettingCase{"Two", 2, 0},
                                           StoredSettingCase{"Negative", -1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

class MainMenuShadowTest : public MainMenuTest,
                           public ::testing::WithParamInterface<StoredSettingCase> {};

// The expected state doubles as the index into the labels, so it must lie between 0 and 2. A
// stored 5 is replaced by 1, and the button reads "Mid detail".
TEST_P(MainMenuShadowTest, TheStoredQualityIsShownAndStoredAgain) {
    const StoredSettingCase& c = GetParam();
    if (c.stored) prefs.SetInt(MainMenu::shadowStateKey, *c.stored);
    StartMenu();
    static const char* const kLabels[] = {"Low detail", "Mid detail", "High detail"};
    EXPECT_EQ(Stored(MainMenu::shadowStateKey), c.storedAfterStart);
    EXPECT_EQ(ShadowLabel(), kLabels[c.storedAfterStart]);
}

INSTANTIATE_TEST_SUITE_P(Stored, MainMenuShadowTest,
                         ::testing::Values(StoredSettingCase{"Absent", std::nullopt, 1},
                                           StoredSettingCase{"Low", 0, 0},
                                           StoredSettingCase{"High", 2, 2},
                                           // Values the menu never stores start over.
                                           StoredSettingCase{"TooHigh", 5, 1},
                                           StoredSettingCase{"Negative", -1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The click sound is posted before the mute event, so it comes before the silence it causes. Each
// list covers one press, since Click() clears the recording.
TEST_F(MainMenuTest, TheSoundButtonTogglesClickFirst) {
    StartMenu();
    Click("SoundButton");
    EXPECT_EQ(audio.PostedEventNames(), (Names{"Play_UI_Click", "Mute_All"}));
    EXPECT_EQ(Stored(MainMenu::isSoundOnKey), 0);
    EXPECT_FALSE(SoundIconsShowOn());
    Click("SoundButton");
    EXPECT_EQ(audio.PostedEventNames(), (Names{"Play_UI_Click", "Unmute_All"}));
    EXPECT_EQ(Stored(MainMenu::isSoundOnKey), 1);
    EXPECT_TRUE(SoundIconsShowOn());
}

TEST_F(MainMenuTest, ResettingTheHighScoreAsksFirstThenShowsZeroAtOnce) {
    // Stored exactly as a run leaves it; shown as the nearest whole number, halves to even.
    prefs.SetFloat(Score::ScoreCalculator::highScoreKey, 1234.5f);
    StartMenu();
    EXPECT_EQ(Label("UI/HighScoreNumber"), "1234");
    EXPECT_FALSE(Find("UI/ResetConfirm").ActiveSelf());
    Click("ResetHighScoreButton");
    EXPECT_TRUE(Find("UI/ResetConfirm").ActiveSelf());
    EXPECT_EQ(Label("UI/HighScoreNumber"), "1234") << "nothing is erased before the answer";
    // The label and the store are checked separately, because either could change without the
    // other.
    EXPECT_EQ(Score::ScoreCalculator::GetHighScore(prefs), 1234);

    // "Keep it" keeps it; asked again, "Erase" erases it.
    Click("CancelResetButton");
    EXPECT_FALSE(Find("UI/ResetConfirm").ActiveSelf());
    EXPECT_EQ(Score::ScoreCalculator::GetHighScore(prefs), 1234);
    Click("ResetHighScoreButton");
    Click("ConfirmResetButton");
    EXPECT_FALSE(Find("UI/ResetConfirm").ActiveSelf());
    EXPECT_EQ(Label("UI/HighScoreNumber"), "0");
    EXPECT_EQ(Score::ScoreCalculator::GetHighScore(prefs), 0);
    // This list holds the events of the confirming click alone; the clicks before it were cleared.
    EXPECT_EQ(audio.PostedEventNames(), Names{"Play_UI_Click"});
}

TEST_F(MainMenuTest, ResettingTheTutorialStoresTheMovementStageAndSaysSo) {
    // Begins from a finished tutorial, so that the 0 found later can only come from the button.
    prefs.SetInt(Flow::Tutorial::TutorialStateKey, 2);
    StartMenu();
    EXPECT_FALSE(Find("UI/TutorialResetNote").ActiveSelf());
    Click("ResetTutorialButton");
    EXPECT_EQ(Stored(Flow::Tutorial::TutorialStateKey), 0);
    EXPECT_TRUE(Find("UI/TutorialResetNote").ActiveSelf());
    EXPECT_EQ(audio.PostedEventNames(), Names{"Play_UI_Click"});
}

TEST_F(MainMenuTest, PlayStopsTheMenuMusicAndLoadsTheGameWithTheChosenShadows) {
    StartMenu();
    // One click takes the default 1 to 2, the quality that the gameplay light must turn into soft
    // shadows.
    Click("ShadowButton");
    Click("PlayButton");
    ASSERT_EQ(audio.PostedEventNames(), (Names{"Stop_MenuMusic", "Play_UI_Click"}));
    EXPECT_EQ(audio.PostedEvents()[0].sourceName, "MainCamera");
    // The scene has already changed within the frame of the click, so Find() and the active scene
    // now refer to the gameplay scene.
    ASSERT_EQ(engine.ActiveScene()->Index(), 1);
    // Gives the new scene a frame of its own, so its LightManager has started before the light is
    // read.
    Frame();
    EXPECT_EQ(gameplayLight->shadows, ShadowMode::Soft);
}

TEST_F(MainMenuTest, MissingReferencesAreNamedInTheErrorLog) {
    // A menu added in code with none of its references set. The error is there right after the
    // load, without a frame being run.
    engine.RegisterScene(2,
                         [](Scene& scene) { scene.CreateObject("Menu").AddComponent<MainMenu>(); });
    engine.LoadScene(2);
    ASSERT_EQ(Log::Errors().size(), 1u);
    EXPECT_NE(Log::Errors().front().find("MainMenu.playButton is not set"), std::string::npos)
        << Log::Errors().front();
    Log::Clear();
}

TEST_F(MainMenuTest, TheBackButtonClosesTheGameOnceTheMenuHasStarted) {
    // Scene 1 has no menu, so this part shows that a back press alone does not quit.
    engine.LoadScene(1);
    engine.GetInput().backPressed = true;
    Frame();
    EXPECT_FALSE(engine.QuitRequested()) << "the back button only leaves once the menu said so";

    // Frame() has cleared the earlier press, so the quiet frames here show that starting the menu
    // does not quit by itself. The menu only allows it, and a new press is still needed.
    StartMenu();
    Frame();
    EXPECT_FALSE(engine.QuitRequested());
    engine.GetInput().backPressed = true;
    Frame();
    EXPECT_TRUE(engine.QuitRequested());
}

}  // namespace
}  // namespace Halbrook
