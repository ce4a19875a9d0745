// Pickups over a finished obstacle map: each cell gets one from the pool with the chance of its
// merged risk, so pickups gather around obstacles, more often the more dangerous the spot. Cells
// without risk never get one.
#pragma once

#include <array>

#include "procgen/elements/node_risk_state.h"
#include "procgen/mappers/mapper.h"

namespace Halbrook::ProcGen::Mappers {

class PickupMapper : public Mapper {
  public:
    using Mapper::GetNodeMap;
    using Mapper::Mapper;

    // The chance of a cell without risk stays 0.
    void SetChances(float riskyChance, float dangerousChance, float criticalChance);
    // One float draw per cell, row by row, blank or not.
    NodeMap GetNodeMap(NodeMap map) override;

  private:
    float ChanceFor(Elements::NodeRiskState risk) const;

    // By risk level; every chance is 0 until SetChances.
    std::array<float, 4> riskToChance = {};
};

}  // namespace Halbrook::ProcGen::Mappers
