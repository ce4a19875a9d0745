// A batch on paper: `Height()` rows along z (row 0 first), each of `Width()` cells along x
// (column 0 first). The cells are values in one block, so a new map costs one allocation and a
// fill with the blank cell, whatever its size. `map[z][x]` reads a cell unchecked; `At` checks.
#pragma once

#include <span>
#include <vector>

#include "procgen/mappers/mapper_node.h"

namespace Halbrook::ProcGen::Mappers {

class NodeMap {
  public:
    // A map without rows.
    NodeMap() = default;
    // Every cell blank; throws when a size is negative.
    NodeMap(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }

    std::span<MapperNode> operator[](int z) {
        return {cells.data() + static_cast<std::size_t>(z) * width,
                static_cast<std::size_t>(width)};
    }
    std::span<const MapperNode> operator[](int z) const {
        return {cells.data() + static_cast<std::size_t>(z) * width,
                static_cast<std::size_t>(width)};
    }
    // Throws std::out_of_range naming the cell and the map's size.
    MapperNode& At(int z, int x);
    const MapperNode& At(int z, int x) const;

  private:
    void CheckCell(int z, int x) const;

    int width = 0;
    int height = 0;
    std::vector<MapperNode> cells;
};

}  // namespace Halbrook::ProcGen::Mappers
