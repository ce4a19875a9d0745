#include "platform/audio/peak_envelope.h"

#include <algorithm>
#include <cstdlib>

namespace Halbrook {

PeakEnvelope::PeakEnvelope(const std::vector<std::int16_t>& samples)
    : blocks_((samples.size() + kBlock - 1) / kBlock, 0.0f) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float level = static_cast<float>(std::abs(static_cast<int>(samples[i]))) / 32768.0f;
        blocks_[i / kBlock] = std::max(blocks_[i / kBlock], level);
    }
}

float PeakEnvelope::Max(std::size_t from, std::size_t count, bool loop) const {
    if (blocks_.empty() || count == 0) return 0.0f;
    const std::size_t first = from / kBlock;
    const std::size_t last = (from + count - 1) / kBlock;
    float peak = 0.0f;
    for (std::size_t block = first; block <= last; ++block) {
        if (!loop && block >= blocks_.size()) break;
        peak = std::max(peak, blocks_[block % blocks_.size()]);
        // A stretch longer than the whole sound has met every block.
        if (block - first >= blocks_.size()) break;
    }
    return peak;
}

}  // namespace Halbrook
