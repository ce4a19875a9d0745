// The sound bank's sounds synthesized away from the game's frames: worker threads (one per
// core, up to one per sound) render the short effects first and the music loops last, and the
// main thread takes each sound as it is done, so the menu shows at once and its music starts
// when it is ready. Where the build has no threads (a page without shared memory), the sounds
// are rendered on the taking thread, one per take. The samples are the same either way.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/audio/sound_bank.h"

namespace Halbrook {

class BankSynthesis {
  public:
    struct Sound {
        std::string name;
        std::vector<std::int16_t> samples;  // mono, 16 bit
    };

    // Starts at once; the bank's recipes are copied, so `bank` may go.
    BankSynthesis(const SoundBank& bank, int sampleRate);
    // Does not wait for a sound being rendered: the workers finish it alone and drop it.
    ~BankSynthesis();
    BankSynthesis(const BankSynthesis&) = delete;
    BankSynthesis& operator=(const BankSynthesis&) = delete;

    // The sounds finished since the last take, appended to `into`.
    void TakeFinished(std::vector<Sound>& into);
    // Every sound not taken yet, waiting for those still being rendered.
    void TakeAll(std::vector<Sound>& into);
    // Whether every sound has been taken.
    bool Done() const { return taken_ == total_; }

    // The samples of one recipe (the tone synth's, or the sequencer's for music).
    static std::vector<std::int16_t> Render(const SoundRecipe& recipe, int sampleRate);

  private:
    struct Shared;
    static void Work(const std::shared_ptr<Shared>& shared);

    std::shared_ptr<Shared> shared_;
    std::size_t total_ = 0;
    std::size_t taken_ = 0;
    bool renderOnTake_ = true;  // no worker could be started
};

}  // namespace Halbrook
