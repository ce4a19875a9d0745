// The gameplay scene as content/ builds it: every scene file loads, and the composition root
// wires the run as the game expects.
#include <gtest/gtest.h>

#include <filesystem>

#include "flow/crusher.h"
#include "flow/game_manager.h"
#include "flow/injector.h"
#include "platform/content/content_loader.h"
#include "platform/content/content_path.h"
#include "platform/core/log.h"
#include "platform/runtime/engine.h"
#include "platform/ui/slider.h"
#include "scenes/game_scenes.h"
#include "scenes/gameplay_scene_rig.h"

namespace Halbrook {
namespace {

using GameplaySceneTest = Testing::GameplaySceneRig;

// Each file is built into a scene of its own that is destroyed at the end of its turn, so objects
// of one file cannot satisfy a lookup made by the next.
TEST_F(GameplaySceneTest, EverySceneFileOfContentLoads) {
    const auto scenes = ContentPath("scenes");
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(scenes)) {
        if (entry.path().extension() != ".yaml") continue;
        ++files;
        const std::unique_ptr<Scene> owned = engine.NewScene(99);
        Scene& scratch = *owned;
        // Cleared for each file, so an error logged by an earlier one is not blamed on this one.
        Log::Clear();
        EXPECT_NO_THROW(ContentLoader(registry).LoadObjects(
            scratch, entry.path(),
            [&](GameObject& root) { Scenes::PrepareGameplayRoot(root, registry, scratch); }))
            << entry.path();
        // The message is evaluated only when the check fails, so front() is never called on an
        // empty list.
        EXPECT_TRUE(Log::Errors().empty()) << entry.path() << ": " << Log::Errors().front();
    }
    // Without this, a folder with no .yaml file would pass with nothing checked.
    EXPECT_GT(files, 0);
}

// State, crusher and seed are read straight after Load, with no frame played, so loading alone
// must have set them; the music is looked for after one frame.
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

TEST_F(GameplaySceneTest, TheStaminaBarStartsFullBeforeAnyFling) {
    Load(std::string("full"));
    engine.Frame(kFrame);
    const GameObject* bar = engine.ActiveScene()->Find("UI/MovementIndicators/StaminaBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->GetComponent<Slider>()->NormalizedValue(), 1.0f);
}

TEST_F(GameplaySceneTest, AnEmptySeedTakesTheGeneratorsNumberAsItsSeedText) {
    engine.GetRandom().InitState(-1234);
    Load();
    EXPECT_EQ(injector->randomSeed, "-1234");
    EXPECT_EQ(engine.GetRandom().Seed(), Random::HashSeed("-1234"));
}

}  // namespace
}  // namespace Halbrook
