// The random draws of course generation: the batch and offset draws of the mappers, the
// orientation and coin draws per piece and cell and the weighted choice among pools. In the game
// they come from the course's own streams (CourseRandomDraws), seeded by the run's seed, so a
// seed lays the same course whatever the player does; tests script them.
#pragma once

#include <cstdint>

namespace Halbrook::ProcGen::Poolers {

class IRandomDraws {
  public:
    virtual ~IRandomDraws() = default;

    // A float from a to b, both ends included.
    virtual float Range(float a, float b) = 0;
    // An integer from a (included) to b (excluded); a when b equals a.
    virtual int Range(int a, int b) = 0;
    // An integer from 0 (included) to bound (excluded), however large; 0 when bound is 1 or less.
    virtual std::int64_t Below(std::int64_t bound) = 0;
};

}  // namespace Halbrook::ProcGen::Poolers
