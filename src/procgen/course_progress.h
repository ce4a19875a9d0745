// How far along the course the batch being laid starts, and the score a player has there by
// distance alone. The pieces' progressive weights read it, so which pieces a stretch of course
// holds depends on where the stretch lies, never on the coins a player picked up on the way or
// on how fast the player got there. A chain may read the score some rows into its batch: the
// backdrops read it at the middle of theirs, so the first batch, laid where the run starts at a
// score of 0, already stands in the first zone.
#pragma once

#include "score/score_calculator.h"

namespace Halbrook::ProcGen {

class CourseProgress {
  public:
    explicit CourseProgress(const Score::ScoreCalculator& scoreCalculator, int rowsIntoBatch = 0)
        : scoreCalculator(scoreCalculator), rowsIntoBatch(rowsIntoBatch) {}

    // Set by the obstacle spawner before it maps each batch.
    void SetBatchStart(int z) { batchStartZ = z; }
    int BatchStart() const { return batchStartZ; }
    // The distance part of the score at the batch's first row (or as many rows on as asked).
    float Score() const {
        return static_cast<float>(batchStartZ + rowsIntoBatch) *
               scoreCalculator.scorePerMeterMultiplier;
    }

  private:
    const Score::ScoreCalculator& scoreCalculator;
    int rowsIntoBatch;
    int batchStartZ = 0;
};

}  // namespace Halbrook::ProcGen
