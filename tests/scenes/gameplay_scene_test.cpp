// The gameplay scene as content/ builds it: every scene file loads, and the composition root
// wires the run as the game expects.
#include <gtest/gtest.h>

#include <filesystem>

#include "flow/crusher.h"
#include "flow/game_manager.h"
#include "flow/injector.h"
#include "platform/audio/recording_audio.h"
#include "platform/content/content_loader.h"
#include "platform/content/content_path.h"
#include "platform/core/log.h"
#include "platform/physics/rigid_body.h"
#include "platform/prefs/memory_prefs.h"
#include "platform/remote/memory_remote_settings.h"
#include "platform/runtime/engine.h"
#include "player/physics_controller.h"
#include "player/player_elements.h"
#include "scenes/game_scenes.h"
#include "score/score_calculator.h"

namespace Halbrook {
namespace {

class GameplaySceneTest : public ::testing::Test {
  protected:
    void Load(std::optional<std::string> seed = std::nullopt) {
        Scenes::RegisterScenes(engine, registry, Scenes::SceneOptions{std::move(seed)});
        engine.LoadScene(Scenes::kGameplayScene);
        injector = engine.ActiveScene()->FindComponent<Flow::Injector>();
        ASSERT_NE(injector, nullptr);
    }

    RecordingAudio audio;
    MemoryPrefs prefs;
    MemoryRemoteSettings remote;
    ComponentRegistry registry = Scenes::MakeComponentRegistry();
    Engine engine{EngineServices{&audio, &prefs, &remote}};
    Flow::Injector* injector = nullptr;
};

TEST_F(GameplaySceneTest, EverySceneFileOfContentLoads) {
    const auto scenes = ContentPath("scenes");
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(scenes)) {
        if (entry.path().extension() != ".yaml") continue;
        ++files;
        const std::unique_ptr<Scene> owned = engine.NewScene(99);
        Scene& scratch = *owned;
        Log::Clear();
        EXPECT_NO_THROW(ContentLoader(registry).LoadObjects(
            scratch, entry.path(),
            [&](GameObject& root) { Scenes::PrepareGameplayRoot(root, registry, scratch); }))
            << entry.path();
        EXPECT_TRUE(Log::Errors().empty()) << entry.path() << ": " << Log::Errors().front();
    }
    EXPECT_GT(files, 0);
}

TEST_F(GameplaySceneTest, TheFirstLevelStartsBeforeTheFirstFrame) {
    Load(std::string("level"));
    EXPECT_EQ(injector->wiring->gameManager->gameState, Flow::GameState::Start);
    EXPECT_EQ(injector->crusher->GetGameObject().GetTransform().Position(),
              injector->crusher->startingPosition);
    EXPECT_EQ(engine.GetRandom().Seed(), Random::HashSeed("level"));
    engine.Frame(1.0f / 60.0f);
    EXPECT_EQ(audio.PostedEventNames(), std::vector<std::string>{"Play_GameplayMusic"});
    EXPECT_EQ(audio.PostedEvents()[0].sourceName, "Listener");
}

TEST_F(GameplaySceneTest, AnEmptySeedKeepsTheGeneratorsSeedAndNotesIt) {
    engine.GetRandom().InitState(-1234);
    Load();
    EXPECT_EQ(injector->randomSeed, "-1234");
    EXPECT_EQ(engine.GetRandom().Seed(), -1234);
}

TEST_F(GameplaySceneTest, ScoringHearsTheFirstMovementBeforeTheRunStarts) {
    Load(std::string("order"));
    float scoreWhenRunning = -1.0f;
    injector->wiring->gameManager->AddStateListener([&](Flow::GameState state) {
        if (state == Flow::GameState::Running) {
            scoreWhenRunning = injector->wiring->scoreCalculator->GetExactScore();
        }
    });
    PhysicsController& body = *injector->playerElements->physicsController;
    body.playerRigidBody->SetVelocity({0, 0, 6});
    for (int i = 0; i < 10 && scoreWhenRunning < 0.0f; ++i)
        engine.Frame(1.0f / 60.0f);
    ASSERT_GE(scoreWhenRunning, 0.0f) << "the run never started";
    EXPECT_GT(scoreWhenRunning, 0.0f) << "the score calculator hears the movement first";
    EXPECT_TRUE(injector->crusher->shouldMove);
}

}  // namespace
}  // namespace Halbrook
