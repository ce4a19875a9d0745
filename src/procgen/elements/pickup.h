// A piece the player collects. It credits its own score calculator, set on each copy by the
// coin pool.
#pragma once

#include "procgen/elements/grid_data.h"

namespace Halbrook::Score {
class ScoreCalculator;
}

namespace Halbrook::ProcGen::Elements {

class Pickup : public ComponentOf<Pickup, GridData> {
  public:
    static constexpr const char* kTypeName = "Pickup";

    Score::ScoreCalculator* scoreCalculator = nullptr;

    void SetScoreCalculator(Score::ScoreCalculator& calculator);
};

}  // namespace Halbrook::ProcGen::Elements
