// The game's one seeded random-number generator (xorshift128). Every draw of the game goes
// through it, so a seed and an input replay reproduce a run.
#pragma once

#include <cstdint>
#include <string_view>

namespace Halbrook {

class Random {
  public:
    explicit Random(int32_t seed = 0) { InitState(seed); }

    void InitState(int32_t seed);
    // The seed the generator was last started from.
    int32_t Seed() const { return seed_; }

    // A float from a to b, both ends included.
    float Range(float a, float b);
    // An integer from a (included) to b (excluded); a when b equals a.
    int Range(int a, int b);
    // A float from 0 to 1, both ends included.
    float Value();
    // An integer from 0 (included) to bound (excluded), for bounds beyond 32 bits as well; 0
    // when bound is 1 or less. One draw for a bound up to 2^32, two above it.
    int64_t Below(int64_t bound);

    // Deterministic 32-bit hash of a seed text (FNV-1a).
    static int32_t HashSeed(std::string_view text);

  private:
    uint32_t Next();

    int32_t seed_ = 0;
    uint32_t state_[4] = {};
};

}  // namespace Halbrook
