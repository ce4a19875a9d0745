/*
 * Goes over a map cell by cell, compares a random draw with the chance stored for the cell's risk,
 * and attaches a pickup from the pool when the draw is lower.
 */
#include "procgen/mappers/pickup_mapper.h"

#include <stdexcept>
#include <string>

#include "procgen/elements/i_spawnable.h"
#include "procgen/poolers/i_pooling.h"
#include "procgen/poolers/i_random_draws.h"

namespace Halbrook::ProcGen::Mappers {

using Elements::NodeRiskState;

void PickupMapper::SetChances(float riskyChance, float dangerousChance, float criticalChance) {
    riskToChance = {0.0f, riskyChance, dangerousChance, criticalChance};
}

NodeMap PickupMapper::GetNodeMap(NodeMap map) {
    for (int z = 0; z < map.Height(); ++z) {
        for (MapperNode& cell : map[z]) {
            // Drawn for every cell, so the sequence of draws does not depend on the layout.
            const float p = random.Range(0.0f, 1.0f);
            // The comparison is strict, so a draw of exactly 0 does not pass a chance of 0. With a
            // chance of 0.25, a draw of 0.2 passes and one of 0.25 does not.
            if (p < ChanceFor(cell.GetGridNode().riskState)) {
                // The 1 asks for a piece at most one row long. When the pool has none free, the
                // cell is left as it was.
                if (Elements::ISpawnable* pickup = Pool().GetSpawnable(1)) cell.SetPickup(pickup);
            }
        }
    }
    return map;
}

float PickupMapper::ChanceFor(NodeRiskState risk) const {
    // A negative level becomes a huge index in this cast, so the single upper bound below catches
    // it too.
    const auto index = static_cast<std::size_t>(risk);
    if (index >= riskToChance.size()) {
        throw std::out_of_range("PickupMapper: risk level " +
                                std::to_string(static_cast<int>(risk)) + " is not a known risk");
    }
    return riskToChance[index];
}

}  // namespace Halbrook::ProcGen::Mappers
