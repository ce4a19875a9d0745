// One frame of the gameplay scene on the desktop, a few seconds into a replayed run so that the
// generated course stands around the skater: building the frame's draw data on the CPU alone,
// then building and submitting it to OpenGL with the widgets (the GPU's own work, done by
// Mesa's software renderer here, is waited for outside the measured time), and the drawn
// frames of the run as it goes on, each game frame followed by its drawing. Counters: draw
// calls, instances, and the main thread's heap allocations per drawn frame. Needs a display:
// run it under
//   xvfb-run -a -s "-screen 0 1280x2048x24" build/halbrook_render_bench
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "allocation_counter.h"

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
        for (; frame_ < kWarmUpFrames; ++frame_)
            Play();
        audio_.Clear();
    }

    // The next frame of the replayed run (no input once the replay has ended).
    void Play() {
        replay_.Fill(frame_++, engine_.GetInput());
        engine_.Frame(1.0f / 60.0f);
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
    ReplaySource replay_{ReplayScript::Load(ContentPath("replays/demo.replay").string())};
    int64_t frame_ = 0;
};

// Allocations per measured frame, and the share of frames that made none.
class AllocationTally {
  public:
    void Begin() { before_ = Bench::AllocationCount(); }
    void End() {
        const long made = Bench::AllocationCount() - before_;
        total_ += made;
        frames_ += 1;
        clean_ += made == 0 ? 1 : 0;
    }
    void Report(benchmark::State& state) const {
        if (frames_ == 0) return;
        state.counters["allocs_per_frame"] = static_cast<double>(total_) / frames_;
        state.counters["no_alloc_share"] = static_cast<double>(clean_) / frames_;
    }

  private:
    long before_ = 0;
    long total_ = 0;
    long frames_ = 0;
    long clean_ = 0;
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
    AllocationTally allocations;
    for (auto _ : state) {
        allocations.Begin();
        gameplay->Builder().Build(gameplay->TheScene(), frame);
        allocations.End();
        benchmark::DoNotOptimize(frame.batches.data());
    }
    allocations.Report(state);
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
    AllocationTally allocations;
    for (auto _ : state) {
        allocations.Begin();
        stats = gameplay->Draw();
        allocations.End();
        state.PauseTiming();
        glFinish();
        state.ResumeTiming();
    }
    allocations.Report(state);
    state.counters["drawCalls"] = stats.drawCalls;
    state.counters["widgetDrawCalls"] = stats.widgetDrawCalls;
    state.counters["instances"] = static_cast<double>(stats.instances);
}
BENCHMARK(BM_BuildAndSubmitFrame)->Unit(benchmark::kMicrosecond);

// The run played on for 20 seconds of game time, each frame drawn as the window draws it: the
// game frame is left out of the time (the headless benchmarks measure it), the drawing and its
// allocations are counted.
void BM_PlayedDrawnFrames(benchmark::State& state) {
    auto gameplay = MakeFrame(state);
    if (!gameplay) return;
    AllocationTally allocations;
    for (auto _ : state) {
        state.PauseTiming();
        gameplay->Play();
        state.ResumeTiming();
        allocations.Begin();
        gameplay->Draw();
        allocations.End();
        state.PauseTiming();
        glFinish();
        state.ResumeTiming();
    }
    allocations.Report(state);
}
BENCHMARK(BM_PlayedDrawnFrames)->Iterations(1200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Halbrook::Desktop
