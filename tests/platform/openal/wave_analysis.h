// What a test hears in rendered sound: 16-bit stereo, interleaved, measured over windows of
// seconds (loudness as RMS and peak, 0 to 1 of full scale; pitch from zero crossings).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Halbrook::Testing {

class WaveAnalysis {
  public:
    enum class Channel { Left, Right, Both };

    WaveAnalysis(std::vector<std::int16_t> stereo, int sampleRate);
    // A 16-bit stereo PCM WAV file as --audio writes it; throws std::runtime_error otherwise.
    static WaveAnalysis ReadFile(const std::string& path);

    std::size_t Frames() const { return samples_.size() / 2; }
    int SampleRate() const { return rate_; }
    float Rms(double from, double to, Channel channel = Channel::Both) const;
    float Peak(double from, double to) const;
    // Zero crossings per second of both channels' mean, halved: a tone's frequency, and for
    // noise a measure of its brightness.
    float Pitch(double from, double to) const;
    // The longest run of consecutive windows of `window` seconds, from `from` to `to`, whose
    // RMS is below `quiet`, in seconds.
    double LongestQuiet(double from, double to, double window, float quiet) const;

  private:
    std::size_t FrameAt(double seconds) const;

    std::vector<std::int16_t> samples_;
    int rate_;
};

}  // namespace Halbrook::Testing
