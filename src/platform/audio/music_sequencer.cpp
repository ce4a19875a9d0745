/*
 * Renders a music loop offline. Render walks the bars step by step, adds the notes and drum hits
 * that start there into one floating-point LoopMix, and scales the whole mix to the wanted volume
 * only at the end, when its peak is known. The drum noise draws on one random state that runs on
 * from hit to hit and starts from a fixed seed, so a recipe gives the same samples each time. The
 * recipe is used as given: the tempo must be above zero, the chords not empty, and each pattern in
 * use must cover all sixteen steps.
 */
#include "platform/audio/music_sequencer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace Halbrook {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// The mix, which wraps: a note that rings past the end goes on at the start.
class LoopMix {
  public:
    LoopMix(std::size_t length, int sampleRate) : samples_(length), rate_(sampleRate) {}

    float Rate() const { return static_cast<float>(rate_); }
    // The index is taken modulo the length, so the mix must not be empty: in a mix of 100 samples,
    // position 103 adds to sample 3.
    void Add(std::size_t at, float value) { samples_[at % samples_.size()] += value; }
    const std::vector<float>& Samples() const { return samples_; }

  private:
    std::vector<float> samples_;
    int rate_;
};

// Twelve semitones double the frequency: 220 Hz moved by 12 gives 440 Hz, by -12 gives 110 Hz.
float Semitones(float root, int semitones) {
    return root * std::pow(2.0f, static_cast<float>(semitones) / 12.0f);
}

// A note of `length` seconds: a short attack, a gentle decay, a release after its length.
void AddNote(LoopMix& mix, std::size_t at, float frequency, float length, float level, bool lead) {
    const float rate = mix.Rate();
    constexpr float kAttack = 0.008f;
    constexpr float kRelease = 0.06f;
    // The release comes on top of the length: a note of 0.15 s renders for 0.21 s and overlaps
    // what follows it.
    const auto count = static_cast<std::size_t>((length + kRelease) * rate);
    float phase = 0.0f;
    float smooth = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / rate;
        const float attack = std::min(t / kAttack, 1.0f);
        const float release = t < length ? 1.0f : std::max(0.0f, 1.0f - (t - length) / kRelease);
        const float decay = std::exp(-t * (lead ? 2.5f : 4.0f));
        float value = 0.0f;
        if (lead) {
            // Triangle with a little fifth-harmonic shimmer from a soft pulse.
            const float triangle = 4.0f * std::fabs(phase - 0.5f) - 1.0f;
            // High for a quarter of the cycle and a third as deep for the rest, which keeps the
            // pulse's average close to zero.
            const float pulse = phase < 0.25f ? 1.0f : -0.33f;
            value = 0.8f * triangle + 0.2f * pulse;
        } else {
            // A saw through a one-pole low-pass: round, with some body.
            const float saw = 2.0f * phase - 1.0f;
            // The cutoff sits at three times the note's own frequency, so high and low notes keep
            // a similar tone.
            smooth += (saw - smooth) * (1.0f - std::exp(-kTwoPi * frequency * 3.0f / rate));
            value = smooth;
        }
        // The decay takes away at most 60 percent, so a long held note stays audible until its
        // release.
        mix.Add(at + i, value * attack * release * (0.4f + 0.6f * decay) * level);
        phase += frequency / rate;
        // The wave shapes above expect a phase from 0 up to but not including 1.
        phase -= std::floor(phase);
    }
}

void AddDrum(LoopMix& mix, std::size_t at, char drum, float level, std::uint32_t& random) {
    const float rate = mix.Rate();
    // A character other than k or s sounds as the hi-hat.
    const float length = drum == 'k' ? 0.3f : drum == 's' ? 0.18f : 0.05f;
    const auto count = static_cast<std::size_t>(length * rate);
    float phase = 0.0f;
    float low = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / rate;
        // This xorshift would stay at zero forever from a zero state, hence the non-zero seed. It
        // advances for kicks too, so adding one changes the noise of later hits.
        random ^= random << 13;
        random ^= random >> 17;
        random ^= random << 5;
        const float white = static_cast<float>(random) / 2147483648.0f - 1.0f;
        low += (white - low) * 0.3f;
        float value = 0.0f;
        if (drum == 'k') {
            // A sine falling from 150 Hz to 45 Hz.
            const float frequency = 45.0f + 105.0f * std::exp(-t * 30.0f);
            // The phase may grow unwrapped here: a kick runs through only about 17 cycles, and the
            // sine takes any value.
            phase += frequency / rate;
            value = std::sin(kTwoPi * phase) * std::exp(-t * 12.0f);
        } else if (drum == 's') {
            phase += 185.0f / rate;
            value = (0.35f * std::sin(kTwoPi * phase) + 0.65f * white) * std::exp(-t * 22.0f);
        } else {
            // White noise less its low part: a bright tick.
            value = 0.5f * (white - low) * std::exp(-t * 70.0f);
        }
        mix.Add(at + i, value * level);
    }
}

// The note of a pattern starting at `step`, held over the "-" after it: its length in steps.
int HeldSteps(const std::vector<std::string>& pattern, int step) {
    int held = 1;
    // The search ends with the bar, so a "-" opening the next bar does not lengthen this note. A
    // note followed by "-", "-", "." gets 3 steps.
    while (step + held < MusicSequencer::kStepsPerBar && pattern[step + held] == "-")
        ++held;
    return held;
}

}  // namespace

std::size_t MusicSequencer::Length(const MusicRecipe& music, int sampleRate) {
    // A step is a quarter of a beat, 15 / tempo seconds. At tempo 100 that is 0.15 s, so 16 bars
    // last 38.4 s, or 1693440 samples at 44100 Hz.
    const double steps = static_cast<double>(music.bars) * kStepsPerBar;
    return static_cast<std::size_t>(std::lround(steps * 15.0 / music.tempo * sampleRate));
}

std::vector<std::int16_t> MusicSequencer::Render(const MusicRecipe& music, float volume,
                                                 int sampleRate) {
    LoopMix mix(Length(music, sampleRate), sampleRate);
    const double stepSamples = 15.0 / music.tempo * sampleRate;
    const float stepSeconds = 15.0f / music.tempo;
    std::uint32_t random = 0x9E3779B9u;
    for (int bar = 0; bar < music.bars; ++bar) {
        const int chord = music.chords[static_cast<std::size_t>(bar) % music.chords.size()];
        for (int step = 0; step < kStepsPerBar; ++step) {
            // Counted from the loop's start instead of adding up rounded steps, so rounding errors
            // do not pile up. At tempo 100 and 44100 Hz, bar 1 step 2 is step 18 and starts at
            // sample 119070.
            const auto at =
                static_cast<std::size_t>(std::lround((bar * kStepsPerBar + step) * stepSamples));
            const auto play = [&](const std::vector<std::vector<std::string>>& patterns, float root,
                                  int shift, float level, bool lead) {
                if (patterns.empty()) return;
                const auto& pattern = patterns[static_cast<std::size_t>(bar) % patterns.size()];
                const std::string& token = pattern[static_cast<std::size_t>(step)];
                if (token == "." || token == "-") return;
                // A token that does not start with a number makes std::stoi throw.
                const float frequency = Semitones(root, std::stoi(token) + shift);
                AddNote(mix, at, frequency, stepSeconds * HeldSteps(pattern, step), level, lead);
            };
            play(music.melody, music.root, 0, music.melodyLevel, true);
            // Only the bass follows the chord. With a root of 220 Hz, a chord of 5 and a token of
            // 7, it plays 12 semitones above 55 Hz, which is 110 Hz.
            play(music.bass, music.root / 4.0f, chord, music.bassLevel, false);
            if (!music.drums.empty()) {
                const std::string& drums =
                    music.drums[static_cast<std::size_t>(bar) % music.drums.size()];
                const char drum = drums[static_cast<std::size_t>(step)];
                if (drum != '.') AddDrum(mix, at, drum, music.drumLevel, random);
            }
        }
    }
    const std::vector<float>& samples = mix.Samples();
    float peak = 0.0f;
    for (const float sample : samples)
        peak = std::max(peak, std::fabs(sample));
    // A silent loop has no peak to divide by and stays silent. A peak of 2 at volume 0.5 gives a
    // gain of 0.25.
    const float gain = peak > 0.0f ? volume / peak : 0.0f;
    std::vector<std::int16_t> out(samples.size());
    std::transform(samples.begin(), samples.end(), out.begin(), [gain](float sample) {
        return static_cast<std::int16_t>(
            std::lround(std::clamp(sample * gain, -1.0f, 1.0f) * 32767.0f));
    });
    return out;
}

}  // namespace Halbrook
