// Plays a music loop's patterns into 16-bit mono samples: a soft lead for the melody, a round
// bass, and a kick, snare and hi-hat synthesized per hit. What rings past the loop's end is
// mixed into its start, so the loop repeats without a click; the loudest sample comes out at
// the sound's volume.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/audio/music_recipe.h"

namespace Halbrook {

class MusicSequencer {
  public:
    static constexpr int kStepsPerBar = 16;

    // The loop's length in samples at `sampleRate`.
    static std::size_t Length(const MusicRecipe& music, int sampleRate);
    static std::vector<std::int16_t> Render(const MusicRecipe& music, float volume, int sampleRate);
};

}  // namespace Halbrook
