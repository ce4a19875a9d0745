/*
 * Turns rendered stereo samples, handed over in memory or read from a WAV file, into numbers a
 * test can compare. ReadFile accepts one fixed header layout and throws on others, then builds the
 * same object as the constructor. The measurements take times in seconds, which FrameAt maps to
 * clamped frame indices, so a window beyond the recording shrinks instead of reading outside it.
 * LongestQuiet is built on Rms, one window after another. Nothing changes the samples after
 * construction.
 */
#include "wave_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace Halbrook::Testing {
namespace {

// Reads a little-endian number from its last byte down: 44 AC 00 00 gives 0xAC44, or 44100. The
// cast to unsigned char keeps bytes of 0x80 and above from being sign-extended over the rest.
std::uint32_t Little(const char* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[i]);
    return value;
}

}  // namespace

WaveAnalysis::WaveAnalysis(std::vector<std::int16_t> stereo, int sampleRate)
    : samples_(std::move(stereo)), rate_(sampleRate) {}

WaveAnalysis WaveAnalysis::ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The size is tested first, since the later conditions read inside the 44 bytes. The data
    // chunk must start at byte 36, so a file with another chunk before it is refused.
    if (bytes.size() < 44 || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVEfmt ", 8) != 0 || Little(&bytes[20], 2) != 1 ||
        Little(&bytes[22], 2) != 2 || Little(&bytes[34], 2) != 16 ||
        std::memcmp(bytes.data() + 36, "data", 4) != 0) {
        throw std::runtime_error(path + " is not a 16-bit stereo PCM WAV file");
    }
    const std::uint32_t dataBytes = Little(&bytes[40], 4);
    if (bytes.size() != 44 + static_cast<std::size_t>(dataBytes))
        throw std::runtime_error(path + ": the data size does not match the file");
    std::vector<std::int16_t> samples(dataBytes / 2);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(Little(&bytes[44 + 2 * i], 2));
    return WaveAnalysis(std::move(samples), static_cast<int>(Little(&bytes[24], 4)));
}

std::size_t WaveAnalysis::FrameAt(double seconds) const {
    // Rounds to the nearest frame, so 1/60 s at 44100 Hz is frame 735; times before the start
    // become 0.
    const auto frame = static_cast<std::size_t>(std::max(0.0, std::round(seconds * rate_)));
    return std::min(frame, Frames());
}

float WaveAnalysis::Rms(double from, double to, Channel channel) const {
    const std::size_t begin = FrameAt(from);
    const std::size_t end = FrameAt(to);
    // An empty or reversed window reads as silence, which also avoids dividing by zero.
    if (end <= begin) return 0.0f;
    double sum = 0.0;
    for (std::size_t frame = begin; frame < end; ++frame) {
        const double left = samples_[2 * frame] / 32768.0;
        const double right = samples_[2 * frame + 1] / 32768.0;
        if (channel == Channel::Both) {
            // The mean of both channels' power: equal channels read the same as either alone, and
            // a sound in one channel reads about 0.71 of its level there.
            sum += (left * left + right * right) / 2.0;
        } else {
            const double value = channel == Channel::Left ? left : right;
            sum += value * value;
        }
    }
    return static_cast<float>(std::sqrt(sum / static_cast<double>(end - begin)));
}

float WaveAnalysis::Peak(double from, double to) const {
    // Held as int because -32768 has no positive counterpart in 16 bits; it gives a peak of
    // exactly 1.
    int peak = 0;
    for (std::size_t i = 2 * FrameAt(from); i < 2 * FrameAt(to); ++i)
        peak = std::max(peak, std::abs(static_cast<int>(samples_[i])));
    return static_cast<float>(peak) / 32768.0f;
}

float WaveAnalysis::Pitch(double from, double to) const {
    const std::size_t begin = FrameAt(from);
    const std::size_t end = FrameAt(to);
    int crossings = 0;
    for (std::size_t frame = begin + 1; frame < end; ++frame) {
        // The sum has the same sign as the mean, so halving it is unnecessary. Zero counts as
        // positive, and a wave crosses twice per cycle: 880 crossings in a second give 440 Hz.
        const int before = samples_[2 * frame - 2] + samples_[2 * frame - 1];
        const int now = samples_[2 * frame] + samples_[2 * frame + 1];
        crossings += (before < 0) != (now < 0) ? 1 : 0;
    }
    const double seconds = static_cast<double>(end - begin) / rate_;
    return seconds > 0.0 ? static_cast<float>(crossings / 2.0 / seconds) : 0.0f;
}

double WaveAnalysis::LongestQuiet(double from, double to, double window, float quiet) const {
    double longest = 0.0;
    double run = 0.0;
    // The small tolerance keeps the last window when repeated additions of 0.1 drift past the end.
    // A remainder shorter than a window is not measured.
    for (double at = from; at + window <= to + 1e-9; at += window) {
        run = Rms(at, at + window) < quiet ? run + window : 0.0;
        longest = std::max(longest, run);
    }
    return longest;
}

}  // namespace Halbrook::Testing
