/*
 * Keeps only the calculator's address, so the calculator must outlive its use here.
 */
#include "procgen/elements/pickup.h"

namespace Halbrook::ProcGen::Elements {

void Pickup::SetScoreCalculator(Score::ScoreCalculator& calculator) {
    scoreCalculator = &calculator;
}

}  // namespace Halbrook::ProcGen::Elements
