// The loudest sample of a sound in each block of kBlock samples, kept at synthesis, so that the
// mixer knows ahead how loud a playing voice can get over the next stretch it plays.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Halbrook {

class PeakEnvelope {
  public:
    static constexpr std::size_t kBlock = 256;

    PeakEnvelope() = default;
    explicit PeakEnvelope(const std::vector<std::int16_t>& samples);

    // The loudest sample (0 to 1 of full scale) from sample `from` over `count` samples; a loop
    // wraps to its start, a one-shot is silent past its end.
    float Max(std::size_t from, std::size_t count, bool loop) const;

  private:
    std::vector<float> blocks_;
};

}  // namespace Halbrook
