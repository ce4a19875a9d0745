/*
 * Runs each frame in a fixed order and swaps the active scene. A load asked for during a frame
 * waits as a pending index until that frame's work is done, because the frame holds the scene by
 * reference; outside a frame it happens at once. Persistent roots are taken out of the old scene
 * before it is destroyed and join the new one before its builder runs.
 */
#include "platform/runtime/engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/log.h"
#include "platform/physics/physics_world.h"
#include "platform/prefs/prefs.h"

namespace Halbrook {
namespace {

template <class T>
T& Required(T* service, const char* name) {
    if (service == nullptr) throw std::logic_error(std::string("the engine has no ") + name);
    return *service;
}

}  // namespace

Engine::Engine(EngineServices services) : services_(services) {}

Engine::~Engine() {
    // The scene's components may still reach services and the engine while they shut down.
    scene_.reset();
    // Quitting: what the game wrote is on disk before the program ends.
    if (services_.prefs != nullptr) services_.prefs->Flush();
}

IAudio& Engine::Audio() const {
    return Required(services_.audio, "audio service");
}
IPrefs& Engine::Prefs() const {
    return Required(services_.prefs, "preference store");
}
IRemoteSettings& Engine::RemoteSettings() const {
    return Required(services_.remoteSettings, "remote settings service");
}

std::unique_ptr<Scene> Engine::NewScene(int index) {
    auto scene = std::make_unique<Scene>(*this, index);
    scene->Attach(std::make_unique<PhysicsWorld>());
    return scene;
}

void Engine::RegisterScene(int index, SceneBuilder builder) {
    builders_[index] = std::move(builder);
}

void Engine::LoadScene(int index) {
    if (inFrame_) {
        // A second request in the same frame overwrites the first: asking for 2 and then 3 loads
        // only 3.
        pendingLoad_ = index;
    } else {
        LoadNow(index);
    }
}

void Engine::DontDestroyOnLoad(GameObject& root) {
    GameObject* top = root.Root();
    // Each root is listed once, because LoadNow takes ownership of every entry from the old scene
    // and can do so only once per object.
    if (std::find(persistent_.begin(), persistent_.end(), top) == persistent_.end()) {
        persistent_.push_back(top);
    }
}

void Engine::ForgetSurvivor(const GameObject& root) {
    std::erase(persistent_, &root);
}

void Engine::LoadNow(int index) {
    // Looked up before anything is torn down, so an unknown index leaves the current scene
    // running.
    auto builder = builders_.find(index);
    if (builder == builders_.end()) {
        Log::Error("There is no scene " + std::to_string(index) + " to load");
        return;
    }
    std::vector<std::unique_ptr<GameObject>> survivors;
    if (scene_) {
        for (GameObject* root : persistent_)
            survivors.push_back(scene_->ReleaseRoot(*root));
        scene_.reset();
    }
    // Leaving a scene: what it wrote is on disk before the next one starts.
    if (services_.prefs != nullptr) services_.prefs->Flush();
    scene_ = NewScene(index);
    for (auto& survivor : survivors)
        scene_->AdoptRoot(std::move(survivor));
    // Drops the part of a fixed step left over from the old scene; time_ itself runs on across
    // loads.
    clock_.Reset();
    builder->second(*scene_);
    for (const auto& hook : sceneLoadedHooks_)
        hook(*scene_);
}

void Engine::Frame(float realDeltaTime) {
    if (!scene_) throw std::logic_error("Engine::Frame needs a loaded scene");
    inFrame_ = true;
    if (input_.backPressed && input_.backButtonLeavesApp) quitRequested_ = true;
    const FrameStep step = clock_.Advance(realDeltaTime, time_.timeScale);
    time_.unscaledDeltaTime = step.unscaledDeltaTime;
    time_.deltaTime = step.deltaTime;
    time_.time += step.deltaTime;
    time_.unscaledTime += step.unscaledDeltaTime;

    Scene& scene = *scene_;
    PhysicsWorld& physics = PhysicsWorld::Of(scene);
    scene.RunStarts();
    time_.inFixedStep = true;
    // Callbacks in the fixed steps read the fixed length as deltaTime; the frame's own length is
    // put back before the updates. From an empty clock at scale 1, a frame of 0.05 s runs two
    // steps and keeps about 0.01 s for later.
    time_.deltaTime = time_.fixedDeltaTime;
    for (int i = 0; i < step.fixedSteps; ++i) {
        scene.RunFixedUpdates();
        physics.Step(time_.fixedDeltaTime);
    }
    time_.inFixedStep = false;
    time_.deltaTime = step.deltaTime;
    scene.RunUpdates();
    scene.AdvanceRoutines(step.deltaTime);
    for (const auto& hook : frameHooks_)
        hook(*this);
    scene.FlushDestroyed();
    ++time_.frameCount;
    inFrame_ = false;
    if (pendingLoad_ >= 0) {
        const int index = pendingLoad_;
        // Cleared before loading, so a builder that throws does not leave the same load pending
        // for the next frame.
        pendingLoad_ = -1;
        LoadNow(index);
    }
}

}  // namespace Halbrook
