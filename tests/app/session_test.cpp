// A whole session played headless from a replay, as a player would: the menu, a run, a death,
// a revive paid for by a rewarded test advertisement, the run going on with its score, a second
// death without a revive offer, and the way back to the menu with the new high score.
#include <gtest/gtest.h>

#include <sstream>

#include "app/run_report.h"
#include "flow/crusher.h"
#include "flow/game_manager.h"
#include "flow/injector.h"
#include "flow/player_elements.h"
#include "platform/audio/recording_audio.h"
#include "platform/input/replay_source.h"
#include "platform/prefs/memory_prefs.h"
#include "platform/remote/memory_remote_settings.h"
#include "platform/runtime/game_loop.h"
#include "platform/runtime/headless_front_end.h"
#include "platform/ui/text.h"
#include "scenes/game_scenes.h"
#include "score/score_calculator.h"

namespace Halbrook {
namespace {

// Each line gives a frame number, counted from the start of the session and not from the last
// scene load, then the input for that frame. Both flings drag 640 pixels up within eight frames,
// from y 500 to y 1140. The test's stops fall between these inputs, so moving a line here can move
// it past a check.
constexpr const char* kSession = R"(# menu, run, death, revive, run on, death, menu
2 click PlayButton
20 touch began 540 500
22 touch moved 540 700
24 touch moved 540 900
26 touch moved 540 1140
28 touch ended 540 1140
760 click ReviveButton
1100 click RestartButton
1320 touch began 540 500
1322 touch moved 540 700
1324 touch moved 540 900
1326 touch moved 540 1140
1328 touch ended 540 1140
2200 click QuitButton
)";

class SessionTest : public ::testing::Test {
  protected:
    // The replay has to exist before the loop takes its raw pointer, and the scenes have to be
    // registered before the first one loads. Seeding comes before that load too, so whatever the
    // scenes draw from the engine's generator follows from the fixed seed.
    SessionTest() {
        std::istringstream text(kSession);
        replay = std::make_unique<ReplaySource>(ReplayScript::Parse(text, "session.replay"));
        engine.GetRandom().InitState(Random::HashSeed("session"));
        Scenes::RegisterScenes(engine, registry, {std::string("session")});
        loop = std::make_unique<GameLoop>(engine, frontEnd, LoopInput{replay.get(), kFrame});
        loop->LoadFirstScene(Scenes::kMainMenuScene);
    }

    // Plays on until the session has run `frame` frames.
    void PlayUntil(int64_t frame) { loop->Run(frame); }
    // Looked up afresh on each call because the active scene changes during the session. The
    // result is dereferenced at once, so call it only while the active scene holds an Injector.
    Flow::Injector& Run() { return *engine.ActiveScene()->FindComponent<Flow::Injector>(); }
    GameObject& Object(const char* path) { return *engine.ActiveScene()->Find(path); }
    std::string Label(const char* objectName) {
        for (Text* text : engine.ActiveScene()->FindComponents<Text>()) {
            if (text->GetGameObject().Name() == objectName) return text->text;
        }
        // A missing label comes back as text, so the comparison in the test fails with the name
        // that was sought.
        return "(no label " + std::string(objectName) + ")";
    }
    std::vector<std::string> Steps() const {
        std::vector<std::string> steps;
        for (const auto& event : report.Events()) {
            // Advertisement events with "loaded" in their name are left out, as are all kinds
            // other than state, scene and ad, so they cannot upset the exact list compared at the
            // end.
            if (event.kind == "state" || event.kind == "scene" ||
                (event.kind == "ad" && event.name.find("loaded") == std::string::npos)) {
                steps.push_back(event.kind + " " + event.name);
            }
        }
        return steps;
    }

    // Declaration order matters: the engine is given pointers to the three services above it, and
    // the report and the loop refer to the engine. Members are destroyed in reverse, so the loop
    // goes first and the services outlive their users.
    RecordingAudio audio;
    MemoryPrefs prefs;
    MemoryRemoteSettings remote;
    ComponentRegistry registry = Scenes::MakeComponentRegistry();
    Engine engine{EngineServices{&audio, &prefs, &remote}};
    App::RunReport report{engine, audio};
    static constexpr float kFrame = 1.0f / 60.0f;
    HeadlessFrontEnd frontEnd{kFrame, {1080, 1920, {}}};
    std::unique_ptr<ReplaySource> replay;
    std::unique_ptr<GameLoop> loop;
};

TEST_F(SessionTest, DeathReviveRunOnDeathAndBackToTheMenu) {
    // Frame 720 is 12 seconds in at 60 frames a second, and before the revive click at 760, so the
    // death screen is still up.
    PlayUntil(720);
    ASSERT_EQ(Run().wiring->gameManager->gameState, Flow::GameState::Stopped) << "the first death";
    EXPECT_TRUE(Object("UI/Death/DeathScreen/ReviveButton").ActiveSelf())
        << "a first run ever offers a revive";
    const int firstScore = Run().wiring->scoreCalculator->GetScore();
    EXPECT_GT(firstScore, 0);

    // Frame 1300 lies after the click at 1100 and before the second fling at 1320, which is why
    // the revived run still stands in Start.
    PlayUntil(1300);
    EXPECT_EQ(Run().wiring->gameManager->gameState, Flow::GameState::Start) << "revived";
    EXPECT_EQ(Run().wiring->scoreCalculator->GetScore(), firstScore) << "a revive keeps the score";
    const Vec3 player = Run().playerElements->playerTransform->GetTransform().Position();
    const Vec3 crusher = Run().crusher->GetGameObject().GetTransform().Position();
    EXPECT_NEAR(player.z - crusher.z, Run().crusher->reviveDistanceOffset, 1e-3f);

    PlayUntil(1960);
    ASSERT_EQ(Run().wiring->gameManager->gameState, Flow::GameState::Stopped) << "the second death";
    EXPECT_FALSE(Object("UI/Death/DeathScreen/ReviveButton").ActiveSelf()) << "one revive per run";
    // Kept in a local because the gameplay scene is gone by the time the menu's label is compared
    // with it.
    const int secondScore = Run().wiring->scoreCalculator->GetScore();
    EXPECT_GT(secondScore, firstScore) << "the run went on from its score";

    PlayUntil(2220);
    EXPECT_EQ(engine.ActiveScene()->Index(), Scenes::kMainMenuScene);
    EXPECT_EQ(Label("HighScoreNumber"), std::to_string(secondScore));
    // The whole list is compared, so an extra, missing or swapped step fails. No second "scene 1"
    // appears between the deaths: the revived run goes on in the scene already loaded.
    EXPECT_EQ(Steps(),
              (std::vector<std::string>{"scene 0", "scene 1", "state Start", "state Running",
                                        "state Stopped", "ad rewarded-shown", "ad rewarded-started",
                                        "ad rewarded-reward", "ad rewarded-closed", "state Start",
                                        "state Running", "state Stopped", "scene 0"}));
}

}  // namespace
}  // namespace Halbrook
