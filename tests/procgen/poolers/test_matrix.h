// Grid matrices drawn in a test: one string per row (row 0 first), one letter per cell for its
// risk ('.' None, 'r' Risky, 'd' Dangerous, 'c' Critical); the root cell is flagged.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "procgen/elements/grid_matrix.h"

namespace Halbrook::ProcGen::Testing {

struct MatrixShape {
    int rootX = 0;
    int rootZ = 0;
    int concreteWidth = 1;
    int concreteHeight = 1;
    bool flippable = false;
};

inline Elements::NodeRiskState RiskOf(char letter) {
    switch (letter) {
        case 'r':
            return Elements::NodeRiskState::Risky;
        case 'd':
            return Elements::NodeRiskState::Dangerous;
        case 'c':
            return Elements::NodeRiskState::Critical;
        default:
            return Elements::NodeRiskState::None;
    }
}

inline std::unique_ptr<Elements::GridMatrix> MakeMatrix(const std::vector<std::string>& rows,
                                                        MatrixShape shape) {
    auto matrix = std::make_unique<Elements::GridMatrix>();
    matrix->height = static_cast<int>(rows.size());
    matrix->width = rows.empty() ? 0 : static_cast<int>(rows.front().size());
    matrix->objectRootX = shape.rootX;
    matrix->objectRootZ = shape.rootZ;
    matrix->concreteObjectWidth = shape.concreteWidth;
    matrix->concreteObjectHeight = shape.concreteHeight;
    matrix->isFlippableHorizontally = shape.flippable;
    std::vector<Elements::NodeList> cells;
    for (int z = 0; z < matrix->height; ++z) {
        Elements::NodeList row;
        for (int x = 0; x < matrix->width; ++x) {
            Elements::GridNode node(Elements::NodeOccupiedState::Passable, RiskOf(rows[z][x]));
            node.objectRoot = z == shape.rootZ && x == shape.rootX;
            row.Add(node);
        }
        cells.push_back(std::move(row));
    }
    matrix->obstacleMatrix = std::move(cells);
    return matrix;
}

// A matrix of `width` x `height` cells without risk.
inline std::unique_ptr<Elements::GridMatrix> MakePlainMatrix(int width, int height,
                                                             MatrixShape shape) {
    return MakeMatrix(std::vector<std::string>(height, std::string(width, '.')), shape);
}

}  // namespace Halbrook::ProcGen::Testing
