#include "platform/audio/bank_synthesis.h"

#include <algorithm>
#include <condition_variable>
#include <thread>

#include "platform/audio/music_sequencer.h"
#include "platform/audio/tone_synth.h"

namespace Halbrook {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreads = false;
#else
constexpr bool kThreads = true;
#endif

// What the workers and the owner share; the workers hold it too, so that an owner gone before
// they finish leaves them nothing freed to write into.
struct BankSynthesis::Shared {
    struct Job {
        std::string name;
        SoundRecipe recipe;
    };
    std::vector<Job> jobs;
    int sampleRate = 0;
    std::atomic<std::size_t> next{0};
    std::atomic<bool> abandoned{false};
    std::mutex mutex;
    std::condition_variable finishedOne;
    std::vector<Sound> finished;  // under mutex
};

BankSynthesis::BankSynthesis(const SoundBank& bank, int sampleRate)
    : shared_(std::make_shared<Shared>()) {
    shared_->sampleRate = sampleRate;
    for (const auto& [name, recipe] : bank.sounds)
        shared_->jobs.push_back({name, recipe});
    // The effects are short and wanted first; the music loops take most of the time.
    std::stable_partition(shared_->jobs.begin(), shared_->jobs.end(),
                          [](const Shared::Job& job) { return !job.recipe.music; });
    total_ = shared_->jobs.size();
    if (!kThreads) return;
    const std::size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t workers = std::min(cores, total_);
    try {
        for (std::size_t i = 0; i < workers; ++i) {
            std::thread(Work, shared_).detach();
            renderOnTake_ = false;
        }
    } catch (const std::system_error&) {
        // Fewer threads than asked for (or none): those started do it all, or the takes do.
    }
}

BankSynthesis::~BankSynthesis() {
    shared_->abandoned = true;
}

void BankSynthesis::Work(const std::shared_ptr<Shared>& shared) {
    for (;;) {
        const std::size_t index = shared->next.fetch_add(1);
        if (index >= shared->jobs.size() || shared->abandoned) return;
        const Shared::Job& job = shared->jobs[index];
        Sound sound{job.name, Render(job.recipe, shared->sampleRate)};
        {
            const std::lock_guard<std::mutex> lock(shared->mutex);
            shared->finished.push_back(std::move(sound));
        }
        shared->finishedOne.notify_all();
    }
}

void BankSynthesis::TakeFinished(std::vector<Sound>& into) {
    if (Done()) return;
    if (renderOnTake_) {
        // One sound per take, on this thread.
        const std::size_t index = shared_->next.fetch_add(1);
        if (index < shared_->jobs.size()) {
            const Shared::Job& job = shared_->jobs[index];
            const std::lock_guard<std::mutex> lock(shared_->mutex);
            shared_->finished.push_back({job.name, Render(job.recipe, shared_->sampleRate)});
        }
    }
    const std::lock_guard<std::mutex> lock(shared_->mutex);
    taken_ += shared_->finished.size();
    for (Sound& sound : shared_->finished)
        into.push_back(std::move(sound));
    shared_->finished.clear();
}

void BankSynthesis::TakeAll(std::vector<Sound>& into) {
    // Sounds no worker has begun are rendered here rather than waited for.
    for (std::size_t index = shared_->next.fetch_add(1); index < shared_->jobs.size();
         index = shared_->next.fetch_add(1)) {
        const Shared::Job& job = shared_->jobs[index];
        Sound sound{job.name, Render(job.recipe, shared_->sampleRate)};
        const std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->finished.push_back(std::move(sound));
    }
    std::unique_lock<std::mutex> lock(shared_->mutex);
    shared_->finishedOne.wait(lock, [&] { return taken_ + shared_->finished.size() == total_; });
    taken_ += shared_->finished.size();
    for (Sound& sound : shared_->finished)
        into.push_back(std::move(sound));
    shared_->finished.clear();
}

std::vector<std::int16_t> BankSynthesis::Render(const SoundRecipe& recipe, int sampleRate) {
    if (recipe.music) return MusicSequencer::Render(*recipe.music, recipe.volume, sampleRate);
    return ToneSynth::Render(recipe);
}

}  // namespace Halbrook
