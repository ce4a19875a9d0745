// The gameplay scene exactly as the game builds it: content/scenes/gameplay.yaml through the
// game's scene registration, woken by the real composition root, with recording audio and
// in-memory preferences and remote settings. Input goes in as the headless runner feeds it: a
// replay script played into the engine's input frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "flow/injector.h"
#include "flow/player_elements.h"
#include "platform/audio/recording_audio.h"
#include "platform/content/component_registry.h"
#include "platform/core/log.h"
#include "platform/input/replay_script.h"
#include "platform/input/replay_source.h"
#include "platform/prefs/memory_prefs.h"
#include "platform/remote/memory_remote_settings.h"
#include "platform/runtime/engine.h"
#include "scenes/game_scenes.h"

namespace Halbrook::Testing {

class GameplaySceneRig : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override { Log::Clear(); }

    // `seed` replaces the scene's randomSeed setting; none keeps the generator's seed.
    void Load(std::optional<std::string> seed = std::nullopt) {
        Scenes::RegisterScenes(engine, registry, Scenes::SceneOptions{std::move(seed)});
        engine.LoadScene(Scenes::kGameplayScene);
        injector = engine.ActiveScene()->FindComponent<Flow::Injector>();
        ASSERT_NE(injector, nullptr);
    }

    // Plays `frames` frames of `dt` with the input of `replay` (the replay file's text). Each
    // call is a script of its own: its frames count from 0, and the tilt reads zero until the
    // script tilts. `afterEachFrame` runs after every frame.
    void Play(const std::string& replay, int frames, float dt = kFrame,
              const std::function<void()>& afterEachFrame = {}) {
        std::istringstream text(replay);
        ReplaySource source(ReplayScript::Parse(text, "test replay"));
        for (int frame = 0; frame < frames; ++frame) {
            source.Fill(frame, engine.GetInput());
            engine.Frame(dt);
            if (afterEachFrame) afterEachFrame();
        }
    }
    void Wait(int frames, float dt = kFrame) { Play("", frames, dt); }
    // Loads another of the registered scenes, as the game does between frames.
    void Enter(int sceneIndex) {
        engine.LoadScene(sceneIndex);
        injector = engine.ActiveScene()->FindComponent<Flow::Injector>();
    }

    PlayerElements& Player() const { return *injector->playerElements; }

    RecordingAudio audio;
    MemoryPrefs prefs;
    MemoryRemoteSettings remote;
    ComponentRegistry registry = Scenes::MakeComponentRegistry();
    Engine engine{EngineServices{&audio, &prefs, &remote}};
    Flow::Injector* injector = nullptr;
};

}  // namespace Halbrook::Testing
