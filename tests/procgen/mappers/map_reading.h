// Reading a laid-out batch in tests.
#pragma once

#include <utility>
#include <vector>

#include "procgen/mappers/node_map.h"

namespace Halbrook::ProcGen::Testing {

struct Cell {
    int z;
    int x;
    bool operator==(const Cell&) const = default;
};

// The cells that hold a piece's root, in row-major order.
inline std::vector<Cell> RootCells(const Mappers::NodeMap& map) {
    std::vector<Cell> roots;
    for (int z = 0; z < map.Height(); ++z) {
        for (int x = 0; x < map.Width(); ++x) {
            if (map[z][x].IsObjectRoot()) roots.push_back({z, x});
        }
    }
    return roots;
}

}  // namespace Halbrook::ProcGen::Testing
