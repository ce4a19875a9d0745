// A pool of pickups: its copies credit the score calculator they are given after the pool has
// been filled (a clone does not carry the template's calculator).
#pragma once

#include "procgen/poolers/pooler.h"

namespace Halbrook::Score {
class ScoreCalculator;
}

namespace Halbrook::ProcGen::Poolers {

class PickupPooler : public Pooler {
  public:
    // Every copy must be a Pickup; throws naming the copy otherwise.
    void SetScoreCalculator(Score::ScoreCalculator& scoreCalculator);
};

}  // namespace Halbrook::ProcGen::Poolers
