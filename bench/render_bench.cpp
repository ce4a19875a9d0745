// One frame of the gameplay scene on the desktop, a few seconds into a replayed run so that the
// generated course stands around the skater: building the frame's draw data on the CPU alone,
// then building and submitting it to OpenGL with the widgets (the GPU's own work, done by
// Mesa's software renderer here, is waited for outside the measured time). Counters: draw
// calls and instances per frame. Needs a display: run it under
//   xvfb-run -a -s "-screen 0 1280x2048x24" build/halbrook_render_bench
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/audio/recording_audio.h"
#include "platform/content/content_path.h"
#include "platform/desktop/desktop_view.h"
#include "platform/desktop/display_error.h"
#include "platform/desktop/game_screen.h"
#include "platform/desktop/offscreen_target.h"
#include "platform/desktop/sdl_window.h"
#include "platform/input/replay_source.h"
#include "platform/prefs/memory_prefs.h"
#include "platform/remote/memory_remote_settings.h"
#include "platform/runtime/engine.h"
#include "scenes/game_scenes.h"

namespace Halbrook::Desktop {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kWarmUpFrames = 240;

class GameplayFrame {
  public:
    GameplayFrame() : engine_(EngineServices{&audio_, &prefs_, &remote_}) {
        WindowSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        settings.hidden = true;
        settings.vsync = false;
        window_ = std::make_unique<SdlWindow>(settings);
        screen_.Resize(kWidth, kHeight);
        view_ = std::make_unique<DesktopView>(*window_, screen_);
        target_ = std::make_unique<OffscreenTarget>(kWidth, kHeight);
        Scenes::RegisterScenes(engine_, registry_, Scenes::SceneOptions{"bench"});
        engine_.GetInput().screenWidth = screen_.Width();
        engine_.GetInput().screenHeight = screen_.Height();
        engine_.LoadScene(Scenes::kGameplayScene);
        ReplaySource replay(ReplayScript::Load(ContentPath("replays/demo.replay").string()));
        for (int64_t frame = 0; frame < kWarmUpFrames; ++frame) {
            replay.Fill(frame, engine_.GetInput());
            engine_.Frame(1.0f / 60.0f);
        }
        audio_.Clear();
    }

    Scene& TheScene() { return *engine_.ActiveScene(); }
    FrameBuilder& Builder() { return builder_; }
    ViewStats Draw() { return view_->Draw(TheScene(), target_->Framebuffer(), kWidth, kHeight); }

  private:
    RecordingAudio audio_;
    MemoryPrefs prefs_;
    MemoryRemoteSettings remote_;
    ComponentRegistry registry_ = Scenes::MakeComponentRegistry();
    Engine engine_;
    std::unique_ptr<SdlWindow> window_;
    GameScreen screen_;
    std::unique_ptr<DesktopView> view_;
    std::unique_ptr<OffscreenTarget> target_;
    FrameBuilder builder_;
};

std::unique_ptr<GameplayFrame> MakeFrame(benchmark::State& state) {
    try {
        return std::make_unique<GameplayFrame>();
    } catch (const DisplayError& error) {
        state.SkipWithError(error.what());
        return nullptr;
    }
}

void BM_BuildFrame(benchmark::State& state) {
    auto gameplay = MakeFrame(state);
    if (!gameplay) return;
    FrameData frame;
    for (auto _ : state) {
        gameplay->Builder().Build(gameplay->TheScene(), frame);
        benchmark::DoNotOptimize(frame.batches.data());
    }
    std::size_t instances = 0;
    for (const PrimitiveBatch& batch : frame.batches)
        instances += batch.instances.size();
    state.counters["instances"] = static_cast<double>(instances);
}
BENCHMARK(BM_BuildFrame)->Unit(benchmark::kMicrosecond);

void BM_BuildAndSubmitFrame(benchmark::State& state) {
    auto gameplay = MakeFrame(state);
    if (!gameplay) return;
    ViewStats stats;
    for (auto _ : state) {
        stats = gameplay->Draw();
        state.PauseTiming();
        glFinish();
        state.ResumeTiming();
    }
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["widgetDrawCalls"] = stats.widgetDrawCalls;
    state.counters["instances"] = static_cast<double>(stats.instances);
}
BENCHMARK(BM_BuildAndSubmitFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Halbrook::Desktop
