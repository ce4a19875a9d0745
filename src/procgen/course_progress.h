// How far along the course the batch being laid starts, and the score a player has there by
// distance alone. The pieces' progressive weights read it, so which pieces a stretch of course
// holds depends on where the stretch lies, never on the coins a player picked up on the way or
// on how fast the player got there.
#pragma once

#include "score/score_calculator.h"

namespace Halbrook::ProcGen {

class CourseProgress {
  public:
    explicit CourseProgress(const Score::ScoreCalculator& scoreCalculator)
        : scoreCalculator(scoreCalculator) {}

    // Set by the obstacle spawner before it maps each batch.
    void SetBatchStart(int z) { batchStartZ = z; }
    int BatchStart() const { return batchStartZ; }
    // The distance part of the score at the batch's first row.
    float Score() const {
        return static_cast<float>(batchStartZ) * scoreCalculator.scorePerMeterMultiplier;
    }

  private:
    const Score::ScoreCalculator& scoreCalculator;
    int batchStartZ = 0;
};

}  // namespace Halbrook::ProcGen
