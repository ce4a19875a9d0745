/*
 * Writes the header and then the samples through Put, byte by byte, so the file is little-endian
 * whatever the machine's own order.
 */
#include "platform/audio/wave_file.h"

#include <fstream>

namespace Halbrook {
namespace {

// Lowest byte first: 0x1234 in 2 bytes is written as 34 12.
void Put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

}  // namespace

bool WaveFile::Write(const std::string& path, const std::vector<std::int16_t>& samples,
                     int channels, int sampleRate) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
    // The bytes of one sample across the channels: 4 for stereo.
    const auto blockAlign = static_cast<std::uint32_t>(channels * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out the file's first 8 bytes: 1000 samples make 2000 data bytes and a
    // size of 2036.
    Put(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    Put(out, 16, 4);
    Put(out, 1, 2);  // PCM
    Put(out, static_cast<std::uint32_t>(channels), 2);
    Put(out, static_cast<std::uint32_t>(sampleRate), 4);
    Put(out, static_cast<std::uint32_t>(sampleRate) * blockAlign, 4);
    Put(out, blockAlign, 2);
    Put(out, 16, 2);
    out.write("data", 4);
    Put(out, dataBytes, 4);
    for (const std::int16_t sample : samples)
        Put(out, static_cast<std::uint16_t>(sample), 2);
    return static_cast<bool>(out);
}

}  // namespace Halbrook
