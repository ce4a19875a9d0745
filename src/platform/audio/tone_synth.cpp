/*
 * Renders a sound in three passes: a float buffer filled sample by sample, a crossfade that only
 * noise loops need, and the conversion to 16-bit. The phase and the noise filter carry over from
 * sample to sample, also across note changes, so a new note does not restart the wave. The noise
 * starts from a fixed seed, so a recipe gives the same samples each time.
 */
#include "platform/audio/tone_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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

}  // namespace

std::vector<std::int16_t> ToneSynth::Render(const SoundRecipe& sound) {
    const float rate = static_cast<float>(kSampleRate);
    std::size_t count = static_cast<std::size_t>(std::lround(sound.duration * rate));
    if (sound.loop && sound.wave != Waveform::Noise) {
        // At least one whole cycle is kept, and `from` must be above zero. For 0.2 s at 442 Hz,
        // 88.4 cycles round to 88, so the loop is 8780 samples long, not 8820.
        const float cycles = std::max(1.0f, std::round(sound.duration * sound.from));
        count = static_cast<std::size_t>(std::lround(cycles / sound.from * rate));
    }
    // A noise loop renders a little past its end; that tail fades into the start.
    const std::size_t crossfade = sound.loop && sound.wave == Waveform::Noise ? count / 8 : 0;
    std::vector<float> rendered(count + crossfade);
    const std::size_t noteCount = sound.notes.empty() ? 1 : sound.notes.size();
    float phase = 0.0f;
    float noise = 0.0f;
    std::uint32_t random = 0x2545F491u;
    for (std::size_t i = 0; i < rendered.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        const float progress = static_cast<float>(i) / static_cast<float>(count);
        // In a noise loop's tail the progress is 1 or more, so the index is held at the last note.
        const std::size_t note =
            std::min(static_cast<std::size_t>(progress * noteCount), noteCount - 1);
        const float step = sound.notes.empty() ? 1.0f : sound.notes[note];
        // Pitch sweeps evenly in octaves: a rise sounds steady to the ear.
        const float sweep =
            sound.loop ? sound.from : sound.from * std::pow(sound.to / sound.from, progress);
        // Halfway from 440 to 880 Hz the sweep is at about 622 Hz, not 660; a step of 1.5 makes
        // that about 933 Hz.
        const float frequency = sweep * step;
        float value = 0.0f;
        if (sound.wave == Waveform::Noise) {
            random ^= random << 13;
            random ^= random >> 17;
            random ^= random << 5;
            const float white = static_cast<float>(random) / 2147483648.0f - 1.0f;
            // A one-pole low-pass at the swept cutoff colours the noise from hiss to rumble.
            const float k = 1.0f - std::exp(-kTwoPi * frequency / rate);
            noise += (white - noise) * k;
            value = noise * 2.0f;
        } else {
            value = Wave(sound.wave, phase);
            phase += frequency / rate;
            phase -= std::floor(phase);
        }
        float envelope = 1.0f;
        // A loop gets no envelope, since a fade would be heard at each repeat.
        if (!sound.loop) {
            const float noteLength = sound.duration / static_cast<float>(noteCount);
            // Time starts again with each note, so each has its own attack. With 4 notes in 0.2 s,
            // t = 0.12 falls in note 2, 0.02 s in, where the fade is 0.6.
            const float inNote = t - static_cast<float>(note) * noteLength;
            const float attack = sound.attack > 0.0f ? std::min(inNote / sound.attack, 1.0f) : 1.0f;
            // Each note fades out over its own length after the attack.
            const float fade = std::clamp(1.0f - inNote / noteLength, 0.0f, 1.0f);
            // The square root holds the level up longer: a fade of 0.25 still leaves half.
            envelope = attack * std::sqrt(fade);
        }
        rendered[i] = value * envelope * sound.volume;
    }
    // Sample 0 becomes wholly the tail's first sample, the one that follows the last kept sample,
    // so the repeat runs on smoothly. With a count of 8000 the blend covers the first 1000.
    for (std::size_t i = 0; i < crossfade; ++i) {
        const float toStart = static_cast<float>(i) / static_cast<float>(crossfade);
        rendered[i] = rendered[i] * toStart + rendered[count + i] * (1.0f - toStart);
    }
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i) {
        const float sample = std::clamp(rendered[i], -1.0f, 1.0f);
        samples[i] = static_cast<std::int16_t>(std::lround(sample * 32767.0f));
    }
    return samples;
}

}  // namespace Halbrook
