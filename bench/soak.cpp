// The soak: one game hour of the gameplay scene headless, played steadily by a scripted player
// (a full swipe every second, the phone tilted one way, then level, then the other; Restart
// clicked whenever the run has ended), through the same frame loop the game runs. Every game
// minute it samples the resident memory, the objects in the scene and the error log, and
// every frame it checks the skater's position and speed for NaNs. It fails (exit code 1) when
// the memory at the end of the hour is more than 5 % above or below that of the first minute
// (the pools are full by then), when the scene holds more objects than it did then, when an
// error was logged or a number went bad. Not a test: it takes minutes.
//     build/halbrook_soak [game minutes, 60 by default]
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "flow/injector.h"
#include "flow/player_elements.h"
#include "platform/audio/recording_audio.h"
#include "platform/core/log.h"
#include "platform/input/input_source.h"
#include "platform/physics/rigid_body.h"
#include "platform/prefs/memory_prefs.h"
#include "platform/remote/memory_remote_settings.h"
#include "platform/runtime/game_loop.h"
#include "platform/runtime/headless_front_end.h"
#include "platform/scene/game_object.h"
#include "player/physics_controller.h"
#include "scenes/game_scenes.h"

namespace Halbrook {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int64_t kFramesPerMinute = 3600;
constexpr double kFlatShare = 0.05;

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

std::size_t ObjectsBelow(const GameObject& object) {
    std::size_t count = 1;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        count += ObjectsBelow(object.Child(i));
    return count;
}

std::size_t ObjectsIn(const Scene& scene) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        count += ObjectsBelow(scene.Root(i));
    return count;
}

bool Finite(Vec3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A steady player: a swipe up the screen every second, the tilt changing every four seconds,
// and Restart clicked once the death screen offers it.
class SteadyPlayer final : public IInputSource {
  public:
    explicit SteadyPlayer(Engine& engine) : engine_(engine) {}

    void Fill(int64_t frame, InputState& state) override {
        state.ClearFrameEvents();
        const int64_t inSecond = frame % 60;
        if (inSecond >= 5 && inSecond <= 11) {
            const float y = 500.0f + 100.0f * static_cast<float>(inSecond - 5);
            const TouchPhase phase = inSecond == 5    ? TouchPhase::Began
                                     : inSecond == 11 ? TouchPhase::Ended
                                                      : TouchPhase::Moved;
            state.touches.push_back({phase, {540.0f, y}});
        }
        constexpr float kTilts[] = {0.6f, 0.0f, -0.6f, 0.0f};
        state.acceleration = {kTilts[(frame / 240) % 4], 0.0f, 0.0f};
        const GameObject* restart =
            engine_.ActiveScene()->Find("UI/Death/DeathScreen/Options/RestartButton");
        if (restart != nullptr && restart->ActiveInHierarchy() && frame % 30 == 0) {
            state.clicks.push_back("RestartButton");
            ++restartClicks;
        }
    }

    int restartClicks = 0;

  private:
    Engine& engine_;
};

int Soak(int64_t minutes) {
    Log::SetEcho(false);
    RecordingAudio audio;
    MemoryPrefs prefs;
    MemoryRemoteSettings remote;
    Engine engine{EngineServices{&audio, &prefs, &remote}};
    const ComponentRegistry registry = Scenes::MakeComponentRegistry();
    Scenes::RegisterScenes(engine, registry, {std::string("soak")});
    SteadyPlayer player(engine);
    HeadlessFrontEnd frontEnd(kFrame, {1080, 1920, {}});
    GameLoop loop(engine, frontEnd, LoopInput{&player, kFrame});
    loop.LoadFirstScene(Scenes::kGameplayScene);

    const double startMegabytes = ResidentMegabytes();
    std::printf("resident memory with the scene loaded: %.1f MB\n", startMegabytes);
    std::printf("minute  resident MB  objects  restart clicks  errors  metres so far\n");
    double firstMinuteMegabytes = 0.0;
    std::size_t firstMinuteObjects = 0;
    std::size_t mostObjects = 0;
    int badNumbers = 0;
    float lastZ = 0.0f;
    double metres = 0.0;
    for (int64_t minute = 1; minute <= minutes; ++minute) {
        while (engine.GetTime().frameCount < minute * kFramesPerMinute) {
            loop.Run(engine.GetTime().frameCount + 1);
            const auto* injector = engine.ActiveScene()->FindComponent<Flow::Injector>();
            const RigidBody* body =
                injector == nullptr ? nullptr
                                    : injector->playerElements->physicsController->playerRigidBody;
            if (body == nullptr) continue;
            const Vec3 position = body->GetGameObject().GetTransform().Position();
            if (!Finite(position) || !Finite(body->Velocity())) ++badNumbers;
            // How far the skater got, summed over every run so far.
            if (position.z > lastZ) metres += position.z - lastZ;
            lastZ = position.z;
        }
        const double megabytes = ResidentMegabytes();
        const std::size_t objects = ObjectsIn(*engine.ActiveScene());
        if (minute == 1) {
            firstMinuteMegabytes = megabytes;
            firstMinuteObjects = objects;
        }
        mostObjects = std::max(mostObjects, objects);
        std::printf("%6lld  %11.1f  %7zu  %14d  %6zu  %13.0f\n", static_cast<long long>(minute),
                    megabytes, objects, player.restartClicks, Log::Errors().size(), metres);
        std::fflush(stdout);
    }

    const double lastMegabytes = ResidentMegabytes();
    const double change = (lastMegabytes - firstMinuteMegabytes) / firstMinuteMegabytes;
    std::printf("resident memory: %.1f MB after the first minute, %.1f MB at the end (%+.1f %%)\n",
                firstMinuteMegabytes, lastMegabytes, change * 100.0);
    std::printf("objects in the scene: %zu after the first minute, at most %zu\n",
                firstMinuteObjects, mostObjects);
    std::printf("errors logged: %zu, frames with a NaN or infinity: %d, restart clicks: %d\n",
                Log::Errors().size(), badNumbers, player.restartClicks);
    for (const std::string& error : Log::Errors())
        std::printf("  error: %s\n", error.c_str());
    const bool flat = std::abs(change) <= kFlatShare;
    const bool sound =
        Log::Errors().empty() && badNumbers == 0 && mostObjects <= firstMinuteObjects;
    std::printf("%s\n", flat && sound ? "soak: flat and sound" : "soak: FAILED");
    return flat && sound ? 0 : 1;
}

}  // namespace
}  // namespace Halbrook

int main(int argc, char** argv) {
    const long minutes = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 60;
    if (minutes < 1) {
        std::fprintf(stderr, "usage: halbrook_soak [game minutes, 1 or more]\n");
        return 2;
    }
    return Halbrook::Soak(minutes);
}
