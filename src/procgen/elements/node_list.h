// One row of a grid matrix; index = column (x).
#pragma once

#include <vector>

#include "procgen/elements/grid_node.h"

namespace Halbrook::ProcGen::Elements {

struct NodeList {
    std::vector<GridNode> nodes;

    void Add(GridNode node) { nodes.push_back(node); }
};

}  // namespace Halbrook::ProcGen::Elements
