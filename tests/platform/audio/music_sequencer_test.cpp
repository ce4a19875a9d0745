#include "platform/audio/music_sequencer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/content/content_path.h"
#include "platform/content/sound_bank_loader.h"

namespace Halbrook {
namespace {

constexpr int kRate = 8000;

MusicRecipe Song() {
    MusicRecipe music;
    music.tempo = 120.0f;
    music.root = 220.0f;
    music.bars = 2;
    music.chords = {0, 5};
    // A note held over the loop's end, so that its tail must wrap into the start.
    music.melody = {
        {"0", "-", ".", ".", "7", "-", "-", "-", "12", ".", ".", ".", ".", ".", ".", "."},
        {".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", "4", "-", "-", "-"}};
    music.bass = {{"0", ".", ".", ".", "0", ".", ".", ".", "7", ".", ".", ".", "0", ".", ".", "."}};
    music.drums = {"k...s...k...s..h"};
    return music;
}

int LargestStep(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    int largest = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

TEST(MusicSequencerTest, ALoopLastsItsBarsAndReachesItsVolumeWithoutClipping) {
    const MusicRecipe music = Song();
    // Two bars of four beats at 120 beats a minute: four seconds.
    EXPECT_EQ(MusicSequencer::Length(music, kRate), 4u * kRate);
    const std::vector<std::int16_t> samples = MusicSequencer::Render(music, 0.5f, kRate);
    ASSERT_EQ(samples.size(), 4u * kRate);
    const int peak = std::abs(*std::max_element(
        samples.begin(), samples.end(), [](auto a, auto b) { return std::abs(a) < std::abs(b); }));
    EXPECT_NEAR(peak, 0.5f * 32767.0f, 40.0f);
}

TEST(MusicSequencerTest, TheEndLeadsIntoTheStartWithoutAClick) {
    const std::vector<std::int16_t> samples = MusicSequencer::Render(Song(), 0.5f, kRate);
    // The jump from the last sample to the first is no bigger than the steps the music
    // itself takes.
    const int wrap = std::abs(samples.front() - samples.back());
    EXPECT_LE(wrap, LargestStep(samples, 0, samples.size()));
    // And the held note sounds on at the start: the loop's start is not silent.
    int startLoudest = 0;
    for (std::size_t i = 0; i < 40; ++i)
        startLoudest = std::max(startLoudest, std::abs(static_cast<int>(samples[i])));
    EXPECT_GT(startLoudest, 300);
}

TEST(MusicSequencerTest, TheGamesMusicLastsHalfAMinuteAndLoopsWithoutAClick) {
    const SoundBank bank = SoundBankLoader::Load(ContentPath("sound_bank.yaml").string());
    for (const char* name : {"menu_music", "gameplay_music"}) {
        const SoundRecipe& sound = *bank.FindSound(name);
        const std::vector<std::int16_t> samples =
            MusicSequencer::Render(*sound.music, sound.volume, kRate);
        EXPECT_GE(samples.size(), 30u * kRate) << name;
        EXPECT_LE(std::abs(samples.front() - samples.back()),
                  LargestStep(samples, 0, samples.size()))
            << name;
    }
}

TEST(MusicSequencerTest, EachPartPlaysItsPattern) {
    MusicRecipe bassOnly = Song();
    bassOnly.melody.clear();
    bassOnly.drums.clear();
    MusicRecipe silent = bassOnly;
    silent.bass.clear();
    const std::vector<std::int16_t> bass = MusicSequencer::Render(bassOnly, 0.5f, kRate);
    const std::vector<std::int16_t> none = MusicSequencer::Render(silent, 0.5f, kRate);
    EXPECT_GT(LargestStep(bass, 0, bass.size()), 100);
    EXPECT_EQ(LargestStep(none, 0, none.size()), 0);
}

}  // namespace
}  // namespace Halbrook
