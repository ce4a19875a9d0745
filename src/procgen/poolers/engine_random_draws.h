// The generation draws taken from the engine's seeded generator, in the order they are asked for.
#pragma once

#include "procgen/poolers/i_random_draws.h"

namespace Halbrook {
class Random;
}

namespace Halbrook::ProcGen::Poolers {

class EngineRandomDraws final : public IRandomDraws {
  public:
    explicit EngineRandomDraws(Random& random) : random(random) {}

    float Range(float a, float b) override;
    int Range(int a, int b) override;

  private:
    Random& random;
};

}  // namespace Halbrook::ProcGen::Poolers
