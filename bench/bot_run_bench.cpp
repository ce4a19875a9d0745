// A skilled bot's run of the gameplay scene, played headless as `halbrook --headless --bot`
// plays it (the same session, front end and course reader), for 20,000 frames at most: the
// game seconds played per wall-clock second, and the main thread's heap allocations in each
// frame. A frame in which the course recorder takes a new batch is a batch frame, the frame
// after it too; every other is steady.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "allocation_counter.h"
#include "app/bot/bot_player.h"
#include "app/bot/run_watcher.h"
#include "app/course_recorder.h"
#include "app/game_session.h"
#include "platform/audio/recording_audio.h"
#include "platform/core/log.h"
#include "platform/prefs/memory_prefs.h"
#include "platform/runtime/headless_front_end.h"

namespace Halbrook::App {
namespace {

// The first second settles the scene (first frames, first contacts, the first batches).
constexpr long kSettlingFrames = 60;

// The bot's input, counting each frame's allocations (the bot's look included) from one
// frame's input to the next.
class CountingInput final : public IInputSource {
  public:
    CountingInput(IInputSource& bot, const CourseRecorder& course) : bot_(bot), course_(course) {}

    void Fill(int64_t frame, InputState& state) override {
        const long now = Bench::AllocationCount();
        const std::size_t batches = course_.Batches().size();
        if (frame > kSettlingFrames) {
            const bool batch = batches != lastBatches_;
            auto& into = batch || afterBatch_ ? batchAllocs_ : steadyAllocs_;
            into.push_back(static_cast<double>(now - lastCount_));
            afterBatch_ = batch;
        }
        lastBatches_ = batches;
        lastCount_ = now;
        bot_.Fill(frame, state);
    }

    const std::vector<double>& SteadyAllocs() const { return steadyAllocs_; }
    const std::vector<double>& BatchAllocs() const { return batchAllocs_; }

  private:
    IInputSource& bot_;
    const CourseRecorder& course_;
    long lastCount_ = 0;
    std::size_t lastBatches_ = 0;
    bool afterBatch_ = false;
    std::vector<double> steadyAllocs_;
    std::vector<double> batchAllocs_;
};

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Max(const std::vector<double>& values) {
    return values.empty() ? 0.0 : *std::max_element(values.begin(), values.end());
}

double NoneShare(const std::vector<double>& values) {
    if (values.empty()) return 0.0;
    return static_cast<double>(std::count(values.begin(), values.end(), 0.0)) /
           static_cast<double>(values.size());
}

void BM_SkilledBotRun(benchmark::State& state) {
    Log::SetEcho(false);
    for (auto _ : state) {
        Options options;
        options.headless = true;
        options.bot = true;
        options.scene = 1;
        options.seed = "s1";
        RecordingAudio audio;
        MemoryPrefs prefs;
        GameSession session(options, audio, prefs);
        CourseRecorder course(session.GetEngine());
        BotPlayer bot(session.GetEngine(), course, BotPlayer::Style::Skilled, options.botSkill,
                      *options.seed);
        HeadlessFrontEnd headless(options.dt, {options.screenWidth, options.screenHeight, {}});
        RunWatcher watcher(session.GetEngine(), headless);
        CountingInput counting(bot, course);
        const auto start = std::chrono::steady_clock::now();
        session.Play(watcher, LoopInput{&counting, options.dt, nullptr}, state.range(0));
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
        const RunWatcher::Result& result = watcher.Outcome();
        const double frames =
            static_cast<double>(counting.SteadyAllocs().size() + counting.BatchAllocs().size());
        state.counters["run_s"] = result.seconds;
        state.counters["distance_m"] = result.distance;
        state.counters["game_s_per_wall_s"] =
            (frames + kSettlingFrames) * options.dt / wall.count();
        state.counters["steady_frames"] = static_cast<double>(counting.SteadyAllocs().size());
        state.counters["steady_allocs_median"] = Median(counting.SteadyAllocs());
        state.counters["steady_allocs_max"] = Max(counting.SteadyAllocs());
        state.counters["steady_no_alloc_share"] = NoneShare(counting.SteadyAllocs());
        state.counters["batch_frames"] = static_cast<double>(counting.BatchAllocs().size());
        state.counters["batch_allocs_median"] = Median(counting.BatchAllocs());
    }
}
BENCHMARK(BM_SkilledBotRun)->Arg(20000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Halbrook::App
