/*
 * Casts each copy in the pool to Pickup and gives it the calculator, stopping with an exception at
 * the first copy of another type.
 */
#include "procgen/poolers/pickup_pooler.h"

#include <stdexcept>
#include <string>

#include "procgen/elements/pickup.h"

namespace Halbrook::ProcGen::Poolers {

// Reaches only the copies present now: after CreateSpawnables has replaced them, it has to be
// called again.
void PickupPooler::SetScoreCalculator(Score::ScoreCalculator& scoreCalculator) {
    for (std::size_t i = 0; i < spawnables.size(); ++i) {
        auto* pickup = dynamic_cast<Elements::Pickup*>(spawnables[i]);
        if (pickup == nullptr) {
            // Copies before this one have already been given the calculator when this throws.
            throw std::invalid_argument("PickupPooler: copy " + std::to_string(i) +
                                        " of the pool is not a Pickup");
        }
        pickup->SetScoreCalculator(scoreCalculator);
    }
}

}  // namespace Halbrook::ProcGen::Poolers
