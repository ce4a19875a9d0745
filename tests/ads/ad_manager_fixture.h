// The ad manager the way the gameplay scene has it: the "Ads" object from the scene's settings
// (the ad manager on the local test ad network with its full-screen advertisement), a death
// screen, and a composition root that builds the death controller and goes with the scene.
// Scene 1 is built from that file at every load; scene 0 is empty, like a visit to the menu.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/ad_manager.h"
#include "flow/death_controller.h"
#include "flow/death_ui.h"
#include "platform/ads/test_ad_network.h"
#include "platform/audio/recording_audio.h"
#include "platform/content/component_registry.h"
#include "platform/content/content_loader.h"
#include "platform/content/platform_components.h"
#include "platform/core/log.h"
#include "platform/prefs/memory_prefs.h"
#include "platform/prefs/temp_directory.h"
#include "platform/runtime/engine.h"
#include "platform/ui/text.h"
#include "player/dynamic_move_data.h"
#include "player/events/move_events.h"
#include "score/score_calculator.h"

namespace AdTesting {

// The Ads object as the gameplay scene authors it.
inline constexpr const char* kAdsObject = R"(
  - name: Ads
    components:
      - type: TestAdNetwork
        # A load takes half a second and never fails; with a failure rate, this seed draws
        # which loads fail.
        loadDelay: 0.5
        failureRate: 0
        failureSeed: 1
        rewardedVideoLength: 5
        interstitialClosableAfter: 2
        interstitialLength: 5
        rewardedVideoText: "Test rewarded video: watch to the end to revive"
        interstitialText: "Test advertisement"
        adScreen: Ads/AdScreen
        adText: Ads/AdScreen/AdText
        closeButton: Ads/AdScreen/AdCloseButton
      - type: AdManager
        testMode: true
        appID: "halbrook-app"
        interstitialAdUnitID: "halbrook-interstitial"
        rewardAdUnitID: "halbrook-rewarded"
        testInterstitialAdUnitID: "test-interstitial"
        testRewardAdUnitID: "test-rewarded"
        testDeviceID: "halbrook-test-device"
        minplaySessionWithoutAd: 3
        maxPlaySessionsWithoutAd: 5
        adService: Ads
    children:
      - name: AdScreen
        components:
          # Larger than any screen, so it covers the game whatever the window.
          - type: Image
            color: "#14161FF2"
            size: [4096, 4096]
        children:
          - name: AdText
            components:
              - type: Text
                fontSize: 56
                color: "#FFFFFF"
                anchor: [0.5, 0.55]
                size: [960, 200]
          - name: AdCloseButton
            components:
              - type: Image
                color: "#FFFFFF"
                anchor: [0.9, 0.95]
                size: [120, 120]
              - type: Button
            children:
              - name: Label
                components:
                  - type: Text
                    text: "X"
                    fontSize: 64
                    anchor: [0.9, 0.95]
                    size: [120, 120]
)";

// Joined after kAdsObject under the same "objects:" key, so both lists need the same indentation.
// The references at the end tie DeathRoot to the death screen and to the ad manager on Ads.
inline constexpr const char* kDeathObjects = R"(
  - name: Death
    components:
      - type: DeathUI
        restartButtonText: Death/Restart/Label
        restartButton: Death/Restart
        quitButton: Death/Quit
        reviveButton: Death/Revive
        deathScreen: Death/Screen
    children:
      # Up: a reward is for the death on the screen.
      - name: Screen
      - name: Restart
        components:
          - type: Button
        children:
          - name: Label
            components:
              - type: Text
      - name: Quit
        components:
          - type: Button
      - name: Revive
        components:
          - type: Button
  - name: GameRoot
    components:
      - type: DeathRoot
        deathUI: Death
        adManager: Ads
)";

// Builds the death controller when the scene is created and owns it, as the composition root
// does; the controller goes with the scene.
class DeathRoot : public Halbrook::ComponentOf<DeathRoot> {
  public:
    static constexpr const char* kTypeName = "DeathRoot";

    // Filled in from the content file through VisitFields. Awake dereferences both pointers, so
    // the content must name both.
    Halbrook::Flow::DeathUI* deathUI = nullptr;
    AdManager* adManager = nullptr;

    DeathRoot() = default;
    // The unique_ptr members rule out the default copy. A copy takes the two references and leaves
    // the rest freshly made, so its own Awake builds a separate controller.
    DeathRoot(const DeathRoot& other)
        : ComponentOf<DeathRoot>(other), deathUI(other.deathUI), adManager(other.adManager) {}

    // Builds in order of dependence: the score needs the move events, and the death controller
    // needs the score and both references.
    void Awake() override {
        moveEvents = std::make_unique<Halbrook::Player::Events::MoveEvents>(moveData);
        score = std::make_unique<Halbrook::Score::ScoreCalculator>(*moveEvents, prefs);
        deathController =
            std::make_unique<Halbrook::Flow::DeathController>(*score, *deathUI, *adManager);
    }
    void VisitFields(Halbrook::FieldVisitor& visitor) override {
        visitor.Ref("deathUI", deathUI);
        visitor.Ref("adManager", adManager);
    }

    // Declared in order of dependence. Destruction runs in reverse, so the death controller goes
    // before the score, and the score before the move events, preferences and move data beneath
    // it.
    DynamicMoveData moveData;
    Halbrook::MemoryPrefs prefs;
    std::unique_ptr<Halbrook::Player::Events::MoveEvents> moveEvents;
    std::unique_ptr<Halbrook::Score::ScoreCalculator> score;
    std::unique_ptr<Halbrook::Flow::DeathController> deathController;
};

// Gives each test a fresh engine with two registered scenes, a record of the events the ad manager
// reports, and helpers to step time and reach the scene's objects. Tests load a scene themselves,
// which leaves room to change settings before the first frame.
class AdManagerTest : public ::testing::Test {
  protected:
    static constexpr int kGameplay = 1;
    // Quarter-second frames: every setting of the scene falls on a frame exactly.
    static constexpr float kFrame = 0.25f;

    void SetUp() override {
        Halbrook::Log::Clear();
        // A manager still registered from an earlier test would stand in for this scene's own, so
        // the test stops here.
        ASSERT_EQ(AdManager::instance, nullptr);
        // The observer is set on the class, not on one manager, and captures this fixture, so
        // TearDown has to clear it.
        AdManager::SetEventObserver([this](const std::string& name) { reported.push_back(name); });
        // The types named in the content text have to be registered before a scene is loaded from
        // it.
        Halbrook::RegisterPlatformComponents(registry);
        registry.Register<AdManager>();
        registry.Register<Halbrook::TestAdNetwork>();
        registry.Register<Halbrook::Flow::DeathUI>();
        registry.Register<DeathRoot>();
        // Both texts begin with a line break, so the first list item lands on its own line below
        // "objects:".
        Halbrook::Testing::WriteFile(sceneFile.File("gameplay.yaml"),
                                     std::string("objects:") + kAdsObject + kDeathObjects);
        engine.RegisterScene(0, [](Halbrook::Scene&) {});
        engine.RegisterScene(kGameplay, [this](Halbrook::Scene& scene) {
            Halbrook::ContentLoader(registry).LoadObjects(scene, sceneFile.File("gameplay.yaml"));
        });
        // A fixed seed repeats the same draws on each run.
        engine.GetRandom().InitState(1);
    }
    // The engine is destroyed after this, so events raised while it shuts down can no longer reach
    // the fixture.
    void TearDown() override { AdManager::SetEventObserver({}); }

    // Four frames make one second. The common Frames(24) is six seconds, enough for a 5 s
    // advertisement and the 0.5 s load of the next one.
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(kFrame);
    }
    // Takes one frame of its own, which tests must count. The click is cleared afterwards so that
    // the next frame does not see it again.
    void ClickClose() {
        engine.GetInput().clicks = {"AdCloseButton"};
        engine.Frame(kFrame);
        engine.GetInput().ClearFrameEvents();
    }
    // Asked of the engine on each call, so it follows a LoadScene.
    Halbrook::Scene& scene() { return *engine.ActiveScene(); }
    // The scene's own ad manager and network: the registered ones only on the first load.
    AdManager& SceneAdManager() { return *scene().FindComponents<AdManager>().back(); }
    // Goes through the registered manager, so one must exist. After a second load of the gameplay
    // scene this is still the first manager's network.
    Halbrook::TestAdNetwork& Network() {
        return *AdManager::instance->GetGameObject().GetComponent<Halbrook::TestAdNetwork>();
    }
    // Needs the gameplay scene to be active; the empty scene builds no DeathRoot.
    Halbrook::Flow::DeathController& SceneDeathController() {
        return *scene().FindComponent<DeathRoot>()->deathController;
    }
    // Reads "Revive!" once a reward has reached the death controller.
    std::string RestartLabel() {
        return scene().Find("Death/Restart/Label")->GetComponent<Halbrook::Text>()->text;
    }
    // Ad units in the order they were requested, failed loads included.
    std::vector<std::string> LoadedUnits() {
        std::vector<std::string> units;
        for (const auto& load : Network().Loads())
            units.push_back(load.adUnitId);
        return units;
    }

    Halbrook::Testing::TempDirectory sceneFile;
    Halbrook::ComponentRegistry registry;
    // Event names in the order reported; some tests clear it to check just what follows.
    std::vector<std::string> reported;
    Halbrook::RecordingAudio audio;
    // Declared last so that it is destroyed first, while the audio it points to and the registry
    // and file its scene builder uses still exist.
    Halbrook::Engine engine{Halbrook::EngineServices{&audio}};
};

}  // namespace AdTesting
