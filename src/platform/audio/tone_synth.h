// Turns a sound's parameters into 16-bit mono samples.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/sound_recipe.h"

namespace Halbrook {

class ToneSynth {
  public:
    static constexpr int kSampleRate = 44100;

    // A one-shot sound: the attack, then a fade to silence at its end, with its layers mixed
    // in after their delays. A loop: its pitch held at `from`, cut to whole cycles (and whole
    // beats of its pulse) so that it repeats without a click (a noise loop's end fades into
    // its start).
    static std::vector<std::int16_t> Render(const SoundRecipe& sound);
};

}  // namespace Halbrook
