// The engine: time, the one random generator, this frame's input, the outside services, and
// the active scene with its physics world. Frame() runs one whole frame, top to bottom.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/random.h"
#include "platform/input/input_state.h"
#include "platform/runtime/frame_clock.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace Halbrook {

class IAudio;
class IPrefs;
class IRemoteSettings;

struct EngineServices {
    IAudio* audio = nullptr;
    IPrefs* prefs = nullptr;
    IRemoteSettings* remoteSettings = nullptr;
};

class Engine final : public SceneHost {
  public:
    using SceneBuilder = std::function<void(Scene&)>;
    using FrameHook = std::function<void(Engine&)>;

    explicit Engine(EngineServices services);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Engine& Owner() override { return *this; }
    Time& GetTime() override { return time_; }
    Random& GetRandom() override { return random_; }
    InputState& GetInput() override { return input_; }
    // Each throws std::logic_error naming the service when the engine was made without it.
    IAudio& Audio() const;
    IPrefs& Prefs() const;
    IRemoteSettings& RemoteSettings() const;

    // A new, empty scene run by this engine, with its physics world (LoadScene makes the active
    // scene so; tools and tests may make scratch scenes).
    std::unique_ptr<Scene> NewScene(int index);
    void RegisterScene(int index, SceneBuilder builder);
    bool HasScene(int index) const { return builders_.count(index) > 0; }
    // Loads the scene at the end of the current frame (at once when no frame is running). The
    // preference store is flushed between the old scene and the new one, and again when the
    // engine is destroyed.
    void LoadScene(int index);
    Scene* ActiveScene() const { return scene_.get(); }
    // Keeps a root object alive across scene loads.
    void DontDestroyOnLoad(GameObject& root);
    // A destroyed object no longer survives anything (the scene tells the engine).
    void ForgetSurvivor(const GameObject& root) override;

    // One frame: input is already in GetInput(); starts, fixed steps (FixedUpdate, physics,
    // contacts), updates, routines, frame hooks, then a requested scene load.
    void Frame(float realDeltaTime);

    // The back button was pressed while it leaves the application: the loop should end.
    bool QuitRequested() const { return quitRequested_; }

    // Called after every frame's updates and routines, before a scene load (draw, report).
    void AddFrameHook(FrameHook hook) { frameHooks_.push_back(std::move(hook)); }
    // Called after each scene load with the new scene, once its builder has run.
    void AddSceneLoadedHook(std::function<void(Scene&)> hook) {
        sceneLoadedHooks_.push_back(std::move(hook));
    }

  private:
    void LoadNow(int index);

    EngineServices services_;
    Time time_;
    Random random_;
    InputState input_;
    FrameClock clock_;
    std::map<int, SceneBuilder> builders_;
    std::unique_ptr<Scene> scene_;
    std::vector<GameObject*> persistent_;
    std::vector<FrameHook> frameHooks_;
    std::vector<std::function<void(Scene&)>> sceneLoadedHooks_;
    int pendingLoad_ = -1;
    bool quitRequested_ = false;
    bool inFrame_ = false;
};

}  // namespace Halbrook
