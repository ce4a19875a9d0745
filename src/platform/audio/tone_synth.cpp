#include "platform/audio/tone_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace Halbrook {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

float Wave(Waveform wave, float phase) {
    switch (wave) {
        case Waveform::Sine:
            return std::sin(kTwoPi * phase);
        case Waveform::Square:
            return phase < 0.5f ? 1.0f : -1.0f;
        case Waveform::Triangle:
            return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
        case Waveform::Saw:
            return 2.0f * phase - 1.0f;
        case Waveform::Noise:
            // Noise has no shape to read from the phase; Render makes it itself.
            break;
    }
    return 0.0f;
}

// A chain of one-pole filters, each 6 dB per octave.
class PoleChain {
  public:
    explicit PoleChain(int poles) : state_(static_cast<std::size_t>(std::max(poles, 1))) {}

    float LowPass(float value, float frequency, float rate) {
        const float k = 1.0f - std::exp(-kTwoPi * frequency / rate);
        for (float& pole : state_) {
            pole += (value - pole) * k;
            value = pole;
        }
        return value;
    }
    float HighPass(float value, float frequency, float rate) {
        const float k = 1.0f - std::exp(-kTwoPi * frequency / rate);
        for (float& pole : state_) {
            pole += (value - pole) * k;
            value -= pole;
        }
        return value;
    }

  private:
    std::vector<float> state_;
};

constexpr std::uint32_t kNoiseSeed = 0x2545F491u;

// The samples of one sound without its layers; a noise loop renders `crossfade` past its end.
// Each layer's noise has a seed of its own, so that layers do not hiss in step.
std::vector<float> RenderVoice(const SoundRecipe& sound, std::size_t count, std::size_t crossfade,
                               std::uint32_t seed) {
    const float rate = static_cast<float>(ToneSynth::kSampleRate);
    std::vector<float> rendered(count + crossfade);
    const std::size_t noteCount = sound.notes.empty() ? 1 : sound.notes.size();
    float phase = 0.0f;
    PoleChain lowPass(sound.poles);
    PoleChain highPass(sound.poles);
    std::uint32_t random = seed;
    for (std::size_t i = 0; i < rendered.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        const float progress = static_cast<float>(i) / static_cast<float>(count);
        const std::size_t note =
            std::min(static_cast<std::size_t>(progress * noteCount), noteCount - 1);
        const float step = sound.notes.empty() ? 1.0f : sound.notes[note];
        // Pitch sweeps evenly in octaves: a rise sounds steady to the ear.
        const float sweep =
            sound.loop ? sound.from : sound.from * std::pow(sound.to / sound.from, progress);
        const float frequency = sweep * step;
        float value = 0.0f;
        if (sound.wave == Waveform::Noise) {
            random ^= random << 13;
            random ^= random >> 17;
            random ^= random << 5;
            const float white = static_cast<float>(random) / 2147483648.0f - 1.0f;
            // A low-pass at the swept cutoff colours the noise from hiss to rumble.
            value = lowPass.LowPass(white, frequency, rate) * 2.0f;
        } else {
            value = Wave(sound.wave, phase);
            phase += frequency / rate;
            phase -= std::floor(phase);
        }
        if (sound.highPass > 0.0f) value = highPass.HighPass(value, sound.highPass, rate);
        float envelope = 1.0f;
        if (!sound.loop) {
            const float noteLength = sound.duration / static_cast<float>(noteCount);
            const float inNote = t - static_cast<float>(note) * noteLength;
            const float attack = sound.attack > 0.0f ? std::min(inNote / sound.attack, 1.0f) : 1.0f;
            // Each note fades out over its own length after the attack.
            const float fade = std::clamp(1.0f - inNote / noteLength, 0.0f, 1.0f);
            envelope = attack * std::sqrt(fade);
        }
        if (sound.pulse > 0.0f) {
            // A throb with a sharp front: loud at each beat, nearly silent between.
            const float beat = t * sound.pulse - std::floor(t * sound.pulse);
            envelope *= std::pow(1.0f - beat, 3.0f);
        }
        rendered[i] = value * envelope * sound.volume;
    }
    return rendered;
}

// A one-shot with its layers, as floats: each layer starts its delay after the sound.
std::vector<float> RenderOneShot(const SoundRecipe& sound, std::uint32_t seed) {
    const float rate = static_cast<float>(ToneSynth::kSampleRate);
    std::vector<float> mixed =
        RenderVoice(sound, static_cast<std::size_t>(std::lround(sound.duration * rate)), 0, seed);
    for (const SoundRecipe& layer : sound.layers) {
        seed = seed * 747796405u + 2891336453u;
        const std::vector<float> part = RenderOneShot(layer, seed);
        const auto at = static_cast<std::size_t>(std::lround(layer.delay * rate));
        if (mixed.size() < at + part.size()) mixed.resize(at + part.size(), 0.0f);
        for (std::size_t i = 0; i < part.size(); ++i)
            mixed[at + i] += part[i];
    }
    return mixed;
}

// A loop's samples: its pitch held at `from`, cut to whole cycles (and whole beats of its
// pulse) so that it repeats without a click; a noise loop's end fades into its start.
std::vector<float> RenderLoop(const SoundRecipe& sound) {
    const float rate = static_cast<float>(ToneSynth::kSampleRate);
    float seconds = sound.duration;
    if (sound.pulse > 0.0f)
        seconds = std::max(1.0f, std::round(seconds * sound.pulse)) / sound.pulse;
    if (sound.wave != Waveform::Noise) {
        const float cycles = std::max(1.0f, std::round(seconds * sound.from));
        seconds = cycles / sound.from;
    }
    const auto count = static_cast<std::size_t>(std::lround(seconds * rate));
    const std::size_t crossfade = sound.wave == Waveform::Noise ? count / 8 : 0;
    std::vector<float> rendered = RenderVoice(sound, count, crossfade, kNoiseSeed);
    for (std::size_t i = 0; i < crossfade; ++i) {
        const float toStart = static_cast<float>(i) / static_cast<float>(crossfade);
        rendered[i] = rendered[i] * toStart + rendered[count + i] * (1.0f - toStart);
    }
    rendered.resize(count);
    return rendered;
}

}  // namespace

std::vector<std::int16_t> ToneSynth::Render(const SoundRecipe& sound) {
    const std::vector<float> rendered =
        sound.loop ? RenderLoop(sound) : RenderOneShot(sound, kNoiseSeed);
    std::vector<std::int16_t> samples(rendered.size());
    for (std::size_t i = 0; i < rendered.size(); ++i) {
        const float sample = std::clamp(rendered[i], -1.0f, 1.0f);
        samples[i] = static_cast<std::int16_t>(std::lround(sample * 32767.0f));
    }
    return samples;
}

}  // namespace Halbrook
