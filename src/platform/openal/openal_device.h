// An OpenAL device with its context made current: the machine's default output, or a loopback
// device (ALC_SOFT_loopback) that plays nowhere and hands its mix to the caller as 16-bit
// stereo, for rendering a session's sound to a file.
#pragma once

#include <cstdint>
#include <vector>

namespace Halbrook {

class OpenAlDevice {
  public:
    static constexpr int kSampleRate = 44100;

    enum class Output { Speakers, Loopback };

    // Without a usable device (none, or no loopback extension) Usable() is false, said once
    // in the log.
    explicit OpenAlDevice(Output output);
    ~OpenAlDevice();
    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;

    bool Usable() const { return context_ != nullptr; }
    bool IsLoopback() const { return renderSamples_ != nullptr; }
    // Loopback only: mixes `frames` stereo frames and appends them to `out`.
    void Render(std::size_t frames, std::vector<std::int16_t>& out);

  private:
    void OpenLoopback();

    void* device_ = nullptr;
    void* context_ = nullptr;
    // alcRenderSamplesSOFT, found at run time (a loopback device only).
    void* renderSamples_ = nullptr;
};

}  // namespace Halbrook
