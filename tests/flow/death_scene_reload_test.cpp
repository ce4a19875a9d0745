// The gameplay scene entered a second time: its death controller must reach the ad manager that
// survived the first visit, and nothing of the first visit may be called any more.
#include <gtest/gtest.h>

#include <memory>

#include "death_test_rig.h"
#include "platform/core/log.h"

namespace Halbrook::Flow {
namespace {

constexpr int kMenu = 0;
constexpr int kGameplay = 1;

// Owns the controller the way the composition root does: built when the scene is created,
// gone with the scene. The score calculator hears no movement here.
class DeathFlowRoot : public ComponentOf<DeathFlowRoot> {
  public:
    static constexpr const char* kTypeName = "DeathFlowRoot";

    DeathFlowRoot(DeathUI& deathUI, AdManager& adManager)
        : deathUI(&deathUI), adManager(&adManager) {}
    DeathFlowRoot(const DeathFlowRoot& other)
        : ComponentOf<DeathFlowRoot>(other), deathUI(other.deathUI), adManager(other.adManager) {}

    void Awake() override {
        moveEvents = std::make_unique<Player::Events::MoveEvents>(sampler);
        score = std::make_unique<Score::ScoreCalculator>(*moveEvents, GetEngine().Prefs());
        controller = std::make_unique<DeathController>(*score, *deathUI, *adManager);
    }

    DeathUI* deathUI;
    AdManager* adManager;
    DynamicMoveData sampler;
    std::unique_ptr<Player::Events::MoveEvents> moveEvents;
    std::unique_ptr<Score::ScoreCalculator> score;
    std::unique_ptr<DeathController> controller;
};

class DeathSceneReloadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::Clear();
        engine.AddFrameHook([](Engine& e) { Button::ReportUnmatchedClicks(*e.ActiveScene()); });
        engine.RegisterScene(kMenu, [](Scene&) {});
        engine.RegisterScene(kGameplay, [this](Scene& scene) {
            Testing::BuildListener(scene);
            const Testing::AdParts ads = Testing::BuildAds(scene, {});
            death = Testing::BuildDeathScreen(scene);
            root = scene.CreateObject("GameRoot")
                       .AddComponent<DeathFlowRoot>(*death.deathUI, *ads.adManager);
        });
    }
    void TearDown() override { EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front(); }

    void Load(int index) {
        engine.LoadScene(index);
        engine.Frame(0.1f);
    }
    void Click(const std::string& objectName) {
        engine.GetInput().clicks = {objectName};
        engine.Frame(0.1f);
        engine.GetInput().clicks.clear();
    }

    MemoryPrefs prefs;
    MemoryRemoteSettings remote;
    RecordingAudio audio;
    Engine engine{EngineServices{&audio, &prefs, &remote}};
    Testing::DeathScreenParts death;
    DeathFlowRoot* root = nullptr;
};

TEST_F(DeathSceneReloadTest, ASecondVisitTalksToTheSurvivingAdManager) {
    Load(kGameplay);
    AdManager* survivor = AdManager::instance;
    ASSERT_NE(survivor, nullptr);
    EXPECT_EQ(survivor->RewardListeners().Count(), 1u);
    EXPECT_TRUE(survivor->RewardListeners().Contains(*root->controller));
    // Counted by the first visit's death, which offers no revive: the video is not shown yet.
    survivor->TryToShowDeathAd();

    Load(kMenu);
    ASSERT_EQ(AdManager::instance, survivor);
    EXPECT_EQ(survivor->RewardListeners().Count(), 0u);

    Load(kGameplay);
    // The new scene's own ad manager has given way.
    ASSERT_EQ(AdManager::instance, survivor);
    EXPECT_EQ(engine.ActiveScene()->FindComponents<AdManager>().size(), 1u);
    EXPECT_EQ(survivor->RewardListeners().Count(), 1u);
    EXPECT_TRUE(survivor->RewardListeners().Contains(*root->controller));
    EXPECT_EQ(survivor->CurrentPlaySessionsWithoutAd(), 1);

    root->controller->RaiseScreen();
    ASSERT_TRUE(death.revivePrompt->ActiveSelf());
    Click("ReviveButton");
    for (int i = 0; i < 30 && death.restartLabel->text != "Revive!"; ++i)
        engine.Frame(0.1f);
    EXPECT_EQ(death.restartLabel->text, "Revive!");
}

}  // namespace
}  // namespace Halbrook::Flow
