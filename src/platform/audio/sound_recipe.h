// One synthesized sound of the sound bank: a tone or noise swept between two pitches, shaped
// by a short attack and a fade; a seamless loop; or a music loop played by the sequencer.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/audio/music_recipe.h"

namespace Halbrook {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };
inline constexpr std::array<const char*, 5> kWaveformNames = {"sine", "square", "triangle", "saw",
                                                              "noise"};

struct SoundRecipe {
    Waveform wave = Waveform::Sine;
    float from = 440.0f;  // Hz at the start (noise: the low-pass cutoff)
    float to = 440.0f;    // Hz at the end
    float duration = 0.2f;
    float attack = 0.01f;
    float volume = 0.5f;
    // Pitch steps played one after another over the duration (1 = the swept pitch); one note
    // when empty.
    std::vector<float> notes;
    // A loop plays on until it is stopped; a one-shot fades out at its end.
    bool loop = false;
    // Sounds once at a time on its object: posted again while it sounds, it is not started
    // again (a warning posted every frame beeps, not buzzes). A loop always is.
    bool single = false;
    // The bus whose mute, pause and volume it follows.
    std::string bus = "effects";
    // Heard from the place of the object it is posted on; otherwise at the listener.
    bool positional = true;
    // A music loop: the sequencer renders it in place of the tone.
    std::optional<MusicRecipe> music;
};

}  // namespace Halbrook
