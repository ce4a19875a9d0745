// The random draws of course generation: the batch and offset draws of the mappers, the coin
// draw per cell and the weighted choice among pools. In the game they come from the engine's one
// seeded generator (EngineRandomDraws), so a seed reproduces a course; tests script them.
#pragma once

namespace Halbrook::ProcGen::Poolers {

class IRandomDraws {
  public:
    virtual ~IRandomDraws() = default;

    // A float from a to b, both ends included.
    virtual float Range(float a, float b) = 0;
    // An integer from a (included) to b (excluded); a when b equals a.
    virtual int Range(int a, int b) = 0;
};

}  // namespace Halbrook::ProcGen::Poolers
