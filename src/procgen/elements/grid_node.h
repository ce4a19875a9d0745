// One cell of a grid matrix: its occupancy, its risk, and whether the piece's object is anchored
// here.
#pragma once

#include "procgen/elements/node_occupied_state.h"
#include "procgen/elements/node_risk_state.h"

namespace Halbrook::ProcGen::Elements {

struct GridNode {
    NodeOccupiedState occupiedState = NodeOccupiedState::None;
    NodeRiskState riskState = NodeRiskState::None;
    bool objectRoot = false;

    constexpr GridNode() = default;
    constexpr GridNode(NodeOccupiedState occupied, NodeRiskState risk)
        : occupiedState(occupied), riskState(risk) {}

    // The model of every blank cell. Constant-initialised, so that other static cells built
    // from it (the mappers' blank cell) never see it unset.
    static const GridNode Empty;
};

inline constexpr GridNode GridNode::Empty{};

}  // namespace Halbrook::ProcGen::Elements
