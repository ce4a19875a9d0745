/*
 * Renders short sound recipes and judges the samples by measurement: pitch from zero crossings,
 * loudness from the peak, and loops by their length and end samples. Tolerances leave room for
 * sweeps and fades inside a measured stretch.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/tone_synth.h"

namespace Halbrook {
namespace {

// Zero crossings per second of a tone: twice its frequency.
float MeasuredPitch(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    // A sample of 0 counts as positive, so passing through it is one crossing. 176 crossings in
    // 0.2 s are 88 cycles, or 440 Hz; to must lie beyond from.
    int crossings = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        crossings += (samples[i - 1] < 0) != (samples[i] < 0) ? 1 : 0;
    return static_cast<float>(crossings) / 2.0f /
           (static_cast<float>(to - from) / ToneSynth::kSampleRate);
}

TEST(ToneSynthTest, AToneSweepsFromItsFirstToItsLastPitchAndFadesOut) {
    SoundRecipe sound;
    sound.wave = Waveform::Sine;
    sound.from = 400.0f;
    sound.to = 1600.0f;
    sound.duration = 0.5f;
    sound.volume = 0.8f;
    const std::vector<std::int16_t> samples = ToneSynth::Render(sound);
    ASSERT_EQ(samples.size(), static_cast<std::size_t>(0.5f * ToneSynth::kSampleRate));
    // The pitch moves within each tenth, so a middle value is expected: a linear sweep goes from
    // 400 to 520 Hz in the first, 460 on average.
    const std::size_t tenth = samples.size() / 10;
    EXPECT_NEAR(MeasuredPitch(samples, 0, tenth), 460.0f, 60.0f);
    EXPECT_NEAR(MeasuredPitch(samples, samples.size() - tenth, samples.size()), 1500.0f, 150.0f);
    const auto peak = *std::max_element(samples.begin(), samples.end());
    EXPECT_NEAR(peak, 0.8f * 32767.0f, 0.08f * 32767.0f);
    EXPECT_LT(std::abs(samples.back()), 500);
}

// Notes multiply the base pitch and share the duration: 0.2 s at 440 Hz, then 0.2 s at 880 Hz.
TEST(ToneSynthTest, NotesPlayOneAfterAnother) {
    SoundRecipe sound;
    sound.from = sound.to = 440.0f;
    sound.duration = 0.4f;
    sound.notes = {1.0f, 2.0f};
    const std::vector<std::int16_t> samples = ToneSynth::Render(sound);
    const std::size_t half = samples.size() / 2;
    EXPECT_NEAR(MeasuredPitch(samples, 0, half), 440.0f, 20.0f);
    EXPECT_NEAR(MeasuredPitch(samples, half, samples.size()), 880.0f, 30.0f);
}

TEST(ToneSynthTest, ALoopIsWholeCyclesSoItRepeatsWithoutAClick) {
    SoundRecipe sound;
    sound.wave = Waveform::Square;
    sound.from = 441.0f;
    // Half a second would be 22050 samples, 220.5 cycles, so the length has to be adjusted to
    // whole cycles.
    sound.duration = 0.5f;
    sound.loop = true;
    const std::vector<std::int16_t> samples = ToneSynth::Render(sound);
    // 441 Hz at 44100 Hz is 100 samples a cycle: the loop's end leads back into its start.
    EXPECT_EQ(samples.size() % 100, 0u);
    // It ends in the low half of a cycle and starts again in the high half.
    EXPECT_GT(samples.front(), 0);
    EXPECT_LT(samples.back(), 0);
}

TEST(ToneSynthTest, NoiseIsNotSilent) {
    SoundRecipe sound;
    sound.wave = Waveform::Noise;
    sound.from = 3000.0f;
    sound.to = 300.0f;
    const std::vector<std::int16_t> samples = ToneSynth::Render(sound);
    // Compared by magnitude, since the loudest sample may be negative.
    const auto loudest = std::max_element(samples.begin(), samples.end(),
                                          [](auto a, auto b) { return std::abs(a) < std::abs(b); });
    EXPECT_GT(std::abs(*loudest), 2000);
}

}  // namespace
}  // namespace Halbrook
