/*
 * Allocates the cells of a map as one block and guards the checked access to them. Both At
 * overloads test the indices first and then go through the unchecked operator[].
 */
#include "procgen/mappers/node_map.h"

#include <stdexcept>
#include <string>

namespace Halbrook::ProcGen::Mappers {

NodeMap::NodeMap(int width, int height) : width(width), height(height) {
    // Tested before the casts to size_t below, which would turn a negative size into a huge count.
    // Zero passes and gives a map without cells.
    if (width < 0 || height < 0) {
        throw std::invalid_argument("NodeMap: a map of " + std::to_string(width) + " x " +
                                    std::to_string(height) + " cells has a negative size");
    }
    // Each factor is widened before the multiplication, so the product is not computed in int.
    cells.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                 MapperNode::Empty);
}

MapperNode& NodeMap::At(int z, int x) {
    CheckCell(z, x);
    return (*this)[z][static_cast<std::size_t>(x)];
}

const MapperNode& NodeMap::At(int z, int x) const {
    CheckCell(z, x);
    return (*this)[z][static_cast<std::size_t>(x)];
}

void NodeMap::CheckCell(int z, int x) const {
    if (z < 0 || z >= height || x < 0 || x >= width) {
        throw std::out_of_range("NodeMap: the cell at row " + std::to_string(z) + ", column " +
                                std::to_string(x) + " lies outside the map of " +
                                std::to_string(width) + " x " + std::to_string(height) + " cells");
    }
}

}  // namespace Halbrook::ProcGen::Mappers
