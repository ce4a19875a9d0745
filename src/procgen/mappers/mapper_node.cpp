/*
 * Builds map cells out of matrix cells and merges a later piece's cell with the one already on the
 * map. The merge starts from the later cell, so its occupancy stands, then carries over an earlier
 * root and combines both risks.
 */
#include "procgen/mappers/mapper_node.h"

#include <algorithm>
#include <stdexcept>

namespace Halbrook::ProcGen::Mappers {

using Elements::GridNode;
using Elements::NodeRiskState;

namespace {

// Two equal Risky or Dangerous cells add up to the next level; otherwise the worse one counts.
NodeRiskState MergeRisk(NodeRiskState lower, NodeRiskState upper) {
    // The cast relies on the levels being numbered in rising order: Risky over Risky gives
    // Dangerous. Equal cells at another level fall through to the maximum and stay as they are.
    if (lower == upper && (lower == NodeRiskState::Risky || lower == NodeRiskState::Dangerous)) {
        return static_cast<NodeRiskState>(static_cast<int>(lower) + 1);
    }
    return std::max(lower, upper);
}

}  // namespace

const MapperNode MapperNode::Empty{GridNode::Empty, nullptr};

MapperNode::MapperNode(const GridNode& gridNode, Elements::ISpawnable* spawnable)
    : node(gridNode.occupiedState, gridNode.riskState), spawnable(spawnable) {
    // The constructor call above passes only occupancy and risk, so the root flag has to be copied
    // separately.
    node.objectRoot = gridNode.objectRoot;
}

bool MapperNode::IsObjectRoot() const {
    return node.objectRoot;
}

MapperNode MapperNode::OverwriteNode(const MapperNode& oldNode, MapperNode newNode) {
    if (oldNode.spawnable != nullptr) {
        // newNode is a by-value copy and oldNode is const, so this throw leaves the cell on the
        // map as it was.
        if (newNode.spawnable != nullptr) throw std::runtime_error(overwriteSpawnableMessage);
        newNode.spawnable = oldNode.spawnable;
        if (oldNode.node.objectRoot) newNode.node.objectRoot = true;
    }
    newNode.node.riskState = MergeRisk(oldNode.node.riskState, newNode.node.riskState);
    return newNode;
}

}  // namespace Halbrook::ProcGen::Mappers
