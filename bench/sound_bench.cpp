// The sound mixer's CPU time per frame of 1/60 s: the game's sound bank on OpenAL Soft's
// loopback device, mixing what a busy run plays at once (the gameplay music, the skate loop
// with its speed changing every frame, the sand's hiss, two trains moving past the listener,
// the crusher's rumble, and a one-shot every few frames), the listener and the trains followed
// every frame. The loopback mix is the same work the speakers' device does on its own thread.
//   build/halbrook_sound_bench
#include <benchmark/benchmark.h>

#include "platform/content/content_path.h"
#include "platform/content/sound_bank_loader.h"
#include "platform/openal/openal_audio.h"
#include "platform/render/camera.h"
#include "platform/runtime/engine.h"

namespace Halbrook {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_MixerFrame(benchmark::State& state) {
    Engine engine(EngineServices{});
    engine.RegisterScene(0, [](Scene&) {});
    engine.LoadScene(0);
    Scene& scene = *engine.ActiveScene();
    GameObject& camera = scene.CreateObject("MainCamera");
    camera.SetTag("MainCamera");
    camera.AddComponent<Camera>();
    GameObject& leftTrain = scene.CreateObject("LeftTrain");
    GameObject& rightTrain = scene.CreateObject("RightTrain");
    OpenAlAudio mixer(SoundBankLoader::Load(ContentPath("sound_bank.yaml").string()),
                      OpenAlDevice::Output::Loopback);
    if (!mixer.HasDevice()) {
        state.SkipWithError("no OpenAL loopback device");
        return;
    }
    mixer.PostEvent("Play_GameplayMusic", nullptr);
    mixer.PostEvent("Play_Train", &leftTrain);
    mixer.PostEvent("Play_Train", &rightTrain);
    mixer.PostEvent("Play_Crusher_Rumble", nullptr);
    mixer.SetParameter("Sound_Pitch", 25.0f);
    static constexpr const char* kOneShots[] = {"Play_Coin", "Play_Swipe_Release", "Play_WallKick",
                                                "Play_CanonLaunch"};
    long frame = 0;
    for (auto _ : state) {
        const float z = static_cast<float>(frame % 600) * 0.1f - 30.0f;
        leftTrain.GetTransform().SetPosition({-4.0f, 0.0f, z});
        rightTrain.GetTransform().SetPosition({4.0f, 0.0f, -z});
        mixer.SetParameter("Skate_Speed", 8.0f + static_cast<float>(frame % 120) * 0.1f);
        mixer.SetParameter("Crusher_Distance", static_cast<float>(frame % 80));
        if (frame % 6 == 0) mixer.PostEvent(kOneShots[(frame / 6) % 4], &rightTrain);
        mixer.Follow(scene, kFrame);
        ++frame;
        // The mix so far is kept for a file; the benchmark lets it go every few seconds.
        if (frame % 600 == 0) {
            state.PauseTiming();
            benchmark::DoNotOptimize(mixer.TakeRendered());
            state.ResumeTiming();
        }
    }
    state.counters["sound_s_per_cpu_s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * kFrame, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MixerFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Halbrook
