// A sound's peak envelope: the loudest sample over a stretch, a loop wrapping to its start and
// a one-shot silent past its end.
#include "platform/audio/peak_envelope.h"

#include <gtest/gtest.h>

namespace Halbrook {
namespace {

TEST(PeakEnvelope, FindsTheLoudestSampleOverAStretchWrappingOnlyALoop) {
    constexpr std::size_t kBlock = PeakEnvelope::kBlock;
    // Three blocks: quiet, loud at its last sample, quiet; the first sample is a little louder.
    std::vector<std::int16_t> samples(3 * kBlock, 1000);
    samples[0] = 8000;
    samples[2 * kBlock - 1] = -16384;
    const PeakEnvelope envelope(samples);
    struct Case {
        std::size_t from, count;
        bool loop;
        float peak;
    };
    for (const Case& c :
         {Case{kBlock, 1, false, 0.5f}, Case{2 * kBlock, kBlock, false, 1000.0f / 32768},
          Case{2 * kBlock, 2 * kBlock, false, 1000.0f / 32768},
          Case{2 * kBlock, 2 * kBlock, true, 8000.0f / 32768}, Case{0, 100 * kBlock, true, 0.5f},
          Case{5 * kBlock, kBlock, false, 0.0f}}) {
        EXPECT_FLOAT_EQ(envelope.Max(c.from, c.count, c.loop), c.peak)
            << c.from << " + " << c.count << (c.loop ? " looped" : "");
    }
}

}  // namespace
}  // namespace Halbrook
