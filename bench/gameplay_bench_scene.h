// The gameplay scene built from content/ as the game builds it, with in-memory services, for
// the benchmarks to play: its engine, the scene's wiring and the player's body.
#pragma once

#include <string>

#include "platform/audio/recording_audio.h"
#include "platform/content/component_registry.h"
#include "platform/prefs/memory_prefs.h"
#include "platform/remote/memory_remote_settings.h"
#include "platform/runtime/engine.h"

namespace Halbrook {

class RigidBody;

namespace Flow {
class Injector;
}
namespace ProcGen {
class ProcEvents;
}

namespace Bench {

class GameplayBenchScene {
  public:
    // `name` is the session name the scenes are registered with.
    explicit GameplayBenchScene(const std::string& name);

    Engine& GetEngine() { return engine_; }
    RecordingAudio& Audio() { return audio_; }
    Flow::Injector& Injector() { return *injector_; }
    ProcGen::ProcEvents& Events();
    RigidBody& PlayerBody() { return *body_; }
    float PlayerZ() const;

  private:
    MemoryPrefs prefs_;
    MemoryRemoteSettings remote_;
    RecordingAudio audio_;
    Engine engine_{EngineServices{&audio_, &prefs_, &remote_}};
    ComponentRegistry registry_;
    Flow::Injector* injector_ = nullptr;
    RigidBody* body_ = nullptr;
};

}  // namespace Bench
}  // namespace Halbrook
