// A representative run of the gameplay scene, the way a player plays it: carried down the
// course at 17 m/s, a full swipe about every second, the phone tilted back and forth, the
// coins in the way picked up, the crusher held where it stands. Every frame is timed on the
// main thread's CPU clock (logic and physics; headless, nothing is drawn) and its heap
// allocations counted. A frame in which a chain lays out and places a batch is a batch frame,
// the frame after it too (it takes the new pieces into physics); every other is steady.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <ctime>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "flow/crusher.h"
#include "flow/injector.h"
#include "gameplay_bench_scene.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/game_object.h"
#include "procgen/elements/coin.h"
#include "procgen/proc_events.h"

namespace Halbrook {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kRunSpeed = 17.0f;
// The first second settles the scene (first frames, first contacts).
constexpr int kSettlingFrames = 60;
constexpr int kFramesPerSwipe = 61;
constexpr int kSwipeFrames = 8;
constexpr std::size_t kMaxChains = 8;

double ThreadCpuMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// The gameplay scene with its player on the course, its forward speed held at the run speed
// each frame and carried on where an obstacle holds it up: it touches the obstacles in its
// way and picks up the coins.
class PlayedRun {
  public:
    PlayedRun() {
        chains_ = scene_.Events().spawners.size();
        scene_.Audio().SetObserver([this](const AudioCall& call) {
            if (call.kind == AudioCallKind::PostEvent && call.source != nullptr &&
                call.source->GetComponent<ProcGen::Elements::Coin>() != nullptr)
                ++coins_;
        });
    }

    int Coins() const { return coins_; }
    float PlayerZ() const { return scene_.PlayerZ(); }
    std::size_t Chains() const { return chains_; }

    // Plays frame `frame`; `laid[i]` tells whether chain i laid a batch in it.
    void Frame(int frame, std::array<bool, kMaxChains>& laid) {
        const auto& chains = scene_.Events().spawners;
        std::array<int, kMaxChains> before{};
        for (std::size_t i = 0; i < chains_; ++i)
            before[i] = chains[i].lastZGenerated;
        Play(frame);
        scene_.GetEngine().Frame(kFrame);
        for (std::size_t i = 0; i < chains_; ++i)
            laid[i] = chains[i].lastZGenerated != before[i];
    }

  private:
    void Play(int frame) {
        InputState& input = scene_.GetEngine().GetInput();
        input.ClearFrameEvents();
        input.acceleration = {0.4f * std::sin(static_cast<float>(frame) * 0.05f), -1.0f, 0.0f};
        const int inSwipe = frame % kFramesPerSwipe;
        if (inSwipe <= kSwipeFrames) {
            // Across the whole screen, left to right and back, rising a little.
            const bool rightward = (frame / kFramesPerSwipe) % 2 == 0;
            const float along = static_cast<float>(inSwipe) / kSwipeFrames;
            const float width = static_cast<float>(input.screenWidth);
            const float x = rightward ? along * width : (1.0f - along) * width;
            const float y = 0.3f * static_cast<float>(input.screenHeight) + 200.0f * along;
            const TouchPhase phase = inSwipe == 0              ? TouchPhase::Began
                                     : inSwipe == kSwipeFrames ? TouchPhase::Ended
                                                               : TouchPhase::Moved;
            input.touches.push_back({phase, {x, y}});
        }
        scene_.Injector().crusher->SetShouldMove(false);
        RigidBody& body = scene_.PlayerBody();
        Vec3 velocity = body.Velocity();
        velocity.z = kRunSpeed;
        body.SetVelocity(velocity);
        Transform& transform = body.GetGameObject().GetTransform();
        Vec3 position = transform.Position();
        const float due = kRunSpeed * kFrame * static_cast<float>(frame);
        if (position.z < due) {
            position.z = due;
            transform.SetPosition(position);
        }
    }

    Bench::GameplayBenchScene scene_{"frame-budget-bench"};
    std::size_t chains_ = 0;
    int coins_ = 0;
};

double Percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[index];
}

double Max(const std::vector<double>& values) {
    return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
}

void BM_PlayedRun(benchmark::State& state) {
    for (auto _ : state) {
        PlayedRun run;
        const int frames = static_cast<int>(state.range(0));
        std::vector<double> steadyUs, batchUs, steadyAllocs, batchAllocs;
        std::vector<std::vector<double>> chainBatchUs(run.Chains());
        steadyUs.reserve(frames);
        steadyAllocs.reserve(frames);
        std::array<bool, kMaxChains> laid{};
        bool afterBatch = false;
        const auto wallStart = std::chrono::steady_clock::now();
        for (int frame = 0; frame < frames; ++frame) {
            const long allocationsBefore = Bench::AllocationCount();
            const double start = ThreadCpuMicroseconds();
            run.Frame(frame, laid);
            const double took = ThreadCpuMicroseconds() - start;
            const auto allocated =
                static_cast<double>(Bench::AllocationCount() - allocationsBefore);
            const bool batch = std::find(laid.begin(), laid.end(), true) != laid.end();
            const bool counted = frame >= kSettlingFrames;
            if (counted && (batch || afterBatch)) {
                batchUs.push_back(took);
                batchAllocs.push_back(allocated);
                for (std::size_t i = 0; i < run.Chains(); ++i)
                    if (laid[i]) chainBatchUs[i].push_back(took);
            } else if (counted) {
                steadyUs.push_back(took);
                steadyAllocs.push_back(allocated);
            }
            afterBatch = batch;
        }
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
        const auto none = std::count(steadyAllocs.begin(), steadyAllocs.end(), 0.0);
        state.counters["distance_m"] = run.PlayerZ();
        state.counters["coins"] = run.Coins();
        state.counters["steady_frames"] = static_cast<double>(steadyUs.size());
        state.counters["steady_cpu_median_us"] = Percentile(steadyUs, 0.5);
        state.counters["steady_cpu_p99_us"] = Percentile(steadyUs, 0.99);
        state.counters["steady_cpu_max_us"] = Max(steadyUs);
        state.counters["batch_frames"] = static_cast<double>(batchUs.size());
        state.counters["batch_cpu_median_us"] = Percentile(batchUs, 0.5);
        state.counters["batch_cpu_p99_us"] = Percentile(batchUs, 0.99);
        state.counters["batch_cpu_max_us"] = Max(batchUs);
        for (std::size_t i = 0; i < run.Chains(); ++i) {
            const std::string chain = "chain" + std::to_string(i) + "_batch_frame_";
            state.counters[chain + "count"] = static_cast<double>(chainBatchUs[i].size());
            state.counters[chain + "median_us"] = Percentile(chainBatchUs[i], 0.5);
            state.counters[chain + "max_us"] = Max(chainBatchUs[i]);
        }
        state.counters["steady_allocs_median"] = Percentile(steadyAllocs, 0.5);
        state.counters["steady_allocs_max"] = Max(steadyAllocs);
        state.counters["steady_no_alloc_share"] =
            steadyAllocs.empty()
                ? 0.0
                : static_cast<double>(none) / static_cast<double>(steadyAllocs.size());
        state.counters["batch_allocs_median"] = Percentile(batchAllocs, 0.5);
        state.counters["batch_allocs_max"] = Max(batchAllocs);
        state.counters["game_s_per_wall_s"] = frames * kFrame / wall.count();
    }
}
BENCHMARK(BM_PlayedRun)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Halbrook
