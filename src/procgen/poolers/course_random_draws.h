// One of the course's random streams: a generator of its own, started from the run's seed and
// the name of the chain it serves. Each generation chain draws from its own stream, so what a
// chain lays depends only on the seed and how far along the course it has laid, never on the
// input, on the other chains or on the rest of the game's draws.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/random.h"
#include "procgen/poolers/i_random_draws.h"

namespace Halbrook::ProcGen::Poolers {

class CourseRandomDraws final : public IRandomDraws {
  public:
    explicit CourseRandomDraws(std::string_view chainName) : chainName(chainName) {}

    // Starts the stream again for the course of `courseSeed`.
    void Seed(std::int32_t courseSeed);

    float Range(float a, float b) override;
    int Range(int a, int b) override;
    std::int64_t Below(std::int64_t bound) override;

  private:
    std::string_view chainName;
    Random random;
};

}  // namespace Halbrook::ProcGen::Poolers
