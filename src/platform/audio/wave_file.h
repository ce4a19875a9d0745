// Writes 16-bit PCM samples as a RIFF WAVE file, channels interleaved.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Halbrook {

class WaveFile {
  public:
    // False when the file cannot be written.
    static bool Write(const std::string& path, const std::vector<std::int16_t>& samples,
                      int channels, int sampleRate);
};

}  // namespace Halbrook
