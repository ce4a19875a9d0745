// The cost of generating the course in the gameplay scene as the game builds
// it: one batch per chain (layout and placing, 10 x 40 cells), the worst frame
// of a long run in which a batch is generated, and the heap allocations of a
// steady frame without a batch. A frame at 60 Hz has 16.67 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "allocation_counter.h"
#include "flow/injector.h"
#include "gameplay_bench_scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "procgen/proc_events.h"
#include "procgen/spawners/i_spawning.h"
#include "score/score_calculator.h"

namespace Halbrook {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kFrameBudgetMs = 1000.0 / 60.0;
// Near the top of what flings give against the player's drag.
constexpr float kRunSpeed = 17.0f;

// The gameplay scene with its player flown straight down the course at a fixed
// speed: no collider, so that no obstacle holds it up, and no gravity.
class GameplayRun {
  public:
    GameplayRun() {
        RigidBody& body = scene_.PlayerBody();
        body.useGravity = false;
        body.GetGameObject().GetComponent<SphereCollider>()->SetEnabled(false);
    }

    ProcGen::ProcEvents& Events() { return scene_.Events(); }
    Score::ScoreCalculator& Score() { return *scene_.Injector().wiring->scoreCalculator; }
    float PlayerZ() const { return scene_.PlayerZ(); }

    // Whether any chain laid a batch in this frame. The chains' ends are read into lists kept
    // from frame to frame, so that the frame's allocations are the game's alone.
    bool Frame() {
        ReadEnds(before_);
        scene_.PlayerBody().SetVelocity({0.0f, 0.0f, kRunSpeed});
        scene_.GetEngine().Frame(kFrame);
        ReadEnds(after_);
        return after_ != before_;
    }

  private:
    void ReadEnds(std::vector<int>& ends) {
        ends.clear();
        for (const ProcGen::SpawnerData& chain : Events().spawners)
            ends.push_back(chain.lastZGenerated);
    }

    Bench::GameplayBenchScene scene_{"procgen-bench"};
    std::vector<int> before_;
    std::vector<int> after_;
};

// One batch of one chain at a score, laid out and placed; the copies are handed
// back between batches.
void BM_Batch(benchmark::State& state) {
    GameplayRun run;
    ProcGen::ProcEvents& events = run.Events();
    // Obstacles weigh by the score: at 0 no obstacle could be chosen; at 300 the
    // walls, trains, single cannons and arms are; past 2000 every piece of the
    // catalogue, the combinations most of all.
    run.Score().OnPositionChanged({0.0f, 0.0f, static_cast<float>(state.range(1))});
    ProcGen::Spawners::ISpawning& spawner =
        *events.spawners.at(static_cast<std::size_t>(state.range(0))).spawner;
    for (auto _ : state) {
        benchmark::DoNotOptimize(spawner.SpawnGrid(100, ProcGen::SpawnerData::gridWidth, 40));
        state.PauseTiming();
        events.DespawnAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Batch)
    ->ArgNames({"chain", "score"})
    ->Args({0, 300})
    ->Args({0, 2500})
    ->Args({1, 300})
    ->Args({2, 300})
    ->Unit(benchmark::kMicrosecond);

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A long run down the course, 5.6 km at 17 m/s through every score zone and so
// past every piece of the catalogue: every frame timed whole (physics, all
// components, the moving obstacles, generation).
void BM_LongRun(benchmark::State& state) {
    for (auto _ : state) {
        GameplayRun run;
        std::vector<double> batchFrames;
        std::vector<double> steadyFrames;
        std::vector<double> steadyAllocations;
        const int frames = static_cast<int>(state.range(0));
        for (int frame = 0; frame < frames; ++frame) {
            const long allocationsBefore = Bench::AllocationCount();
            const auto start = std::chrono::steady_clock::now();
            const bool batch = run.Frame();
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            const long allocated = Bench::AllocationCount() - allocationsBefore;
            // The first second settles the scene (first frames, first contacts).
            if (frame < 60) continue;
            if (batch) {
                batchFrames.push_back(took.count());
            } else {
                steadyFrames.push_back(took.count());
                steadyAllocations.push_back(static_cast<double>(allocated));
            }
        }
        const double worstBatch = *std::max_element(batchFrames.begin(), batchFrames.end());
        state.counters["distance_m"] = run.PlayerZ();
        state.counters["batch_frames"] = static_cast<double>(batchFrames.size());
        state.counters["batch_frame_median_ms"] = Median(batchFrames);
        state.counters["batch_frame_worst_ms"] = worstBatch;
        state.counters["batch_frame_worst_share"] = worstBatch / kFrameBudgetMs;
        state.counters["steady_frame_median_ms"] = Median(steadyFrames);
        state.counters["steady_frame_allocs_median"] = Median(steadyAllocations);
        state.counters["steady_frame_allocs_max"] =
            *std::max_element(steadyAllocations.begin(), steadyAllocations.end());
    }
}
BENCHMARK(BM_LongRun)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);

// The generation's own part of a steady frame: a movement event that lays
// nothing and takes nothing back.
void BM_SteadyMovementEvent(benchmark::State& state) {
    GameplayRun run;
    for (int frame = 0; frame < 120; ++frame)
        run.Frame();
    ProcGen::ProcEvents& events = run.Events();
    const Vec3 position{5.0f, 0.5f, run.PlayerZ()};
    long allocated = 0;
    for (auto _ : state) {
        const long before = Bench::AllocationCount();
        events.OnPositionChanged(position);
        allocated += Bench::AllocationCount() - before;
    }
    state.counters["allocs_per_event"] =
        static_cast<double>(allocated) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SteadyMovementEvent);

}  // namespace
}  // namespace Halbrook
