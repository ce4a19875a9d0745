// One synthesized sound of the sound bank: a tone or noise swept between two pitches, shaped
// by a short attack and a fade, through filters as steep as it asks; a seamless loop; or a
// music loop played by the sequencer. Layers, each a sound of its own started after a delay,
// are mixed in: a hit is built from a transient, a body and a tail, a horn from its notes.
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

// Metres from the listener beyond which a positional sound falls no quieter.
inline constexpr float kFarthestFall = 120.0f;

struct SoundRecipe {
    Waveform wave = Waveform::Sine;
    float from = 440.0f;  // Hz at the start (noise: the low-pass cutoff)
    float to = 440.0f;    // Hz at the end
    float duration = 0.2f;
    float attack = 0.01f;
    float volume = 0.5f;
    // Poles of the noise's low-pass and of the high-pass (6 dB per octave each).
    int poles = 1;
    // Hz below which the sound is cut (0: nothing is); a phone speaker plays little under 300.
    float highPass = 0.0f;
    // Beats per second of a throb in the loudness (0: none); a loop holds whole beats.
    float pulse = 0.0f;
    // Pitch steps played one after another over the duration (1 = the swept pitch); one note
    // when empty.
    std::vector<float> notes;
    // A loop plays on until it is stopped; a one-shot fades out at its end.
    bool loop = false;
    // Sounds once at a time on its object: posted again while it sounds, it is not started
    // again (a warning posted every frame beeps, not buzzes). A loop always is.
    bool single = false;
    // Seconds after a start on an object in which it is not started again there (0: always
    // started): a scrape along a wall is one hit, not a buzz of them.
    float retrigger = 0.0f;
    // While it sounds, the sounds marked `ducked` drop to this factor and come back as it
    // ends (1: no ducking): an impact cuts through the beds and the music.
    float duck = 1.0f;
    bool ducked = false;
    // The bus whose mute, pause and volume it follows.
    std::string bus = "effects";
    // Heard from the place of the object it is posted on; otherwise at the listener.
    bool positional = true;
    // Metres from the listener within which a positional sound is heard at full loudness;
    // beyond them it falls with the distance (a blast carries further than a clank).
    float reach = 6.0f;
    // A music loop: the sequencer renders it in place of the tone.
    std::optional<MusicRecipe> music;
    // Seconds after the start of the sound that holds it before this layer starts.
    float delay = 0.0f;
    std::vector<SoundRecipe> layers;
};

}  // namespace Halbrook
