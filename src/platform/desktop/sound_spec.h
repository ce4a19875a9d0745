// One synthesized sound of the sound bank: a tone or noise swept between two pitches, shaped
// by a short attack and a fade, or a seamless loop whose loudness follows a game parameter.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace Halbrook::Desktop {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };
inline constexpr std::array<const char*, 5> kWaveformNames = {"sine", "square", "triangle", "saw",
                                                              "noise"};

struct SoundSpec {
    Waveform wave = Waveform::Sine;
    float from = 440.0f;  // Hz at the start (noise: the low-pass cutoff)
    float to = 440.0f;    // Hz at the end
    float duration = 0.2f;
    float attack = 0.01f;
    float volume = 0.5f;
    // Pitch steps played one after another over the duration (1 = the swept pitch); one note
    // when empty.
    std::vector<float> notes;
    // A loop plays on and on once its parameter is first set; its loudness is the parameter's
    // value over `fullAt`, clamped to 0..1, times the volume.
    bool loop = false;
    std::string parameter;
    float fullAt = 1.0f;
};

}  // namespace Halbrook::Desktop
