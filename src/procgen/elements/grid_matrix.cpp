/*
 * Stores a piece's cells as rows of nodes and derives the mirrored grid from them. The root is
 * held three ways, as coordinates, as a flag on its node and as a pointer to that node, and
 * SetObjectRoot and the flip are where they are brought together. The pointer refers into the cell
 * storage, so recreating the cells invalidates it. The mirrored copy is a separate matrix owned by
 * this one.
 */
#include "procgen/elements/grid_matrix.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace Halbrook::ProcGen::Elements {
namespace {

[[noreturn]] void OutOfCells(int i, int j, int rows) {
    throw std::out_of_range("grid matrix has no node at row " + std::to_string(i) + ", column " +
                            std::to_string(j) + " (" + std::to_string(rows) + " rows)");
}

}  // namespace

const GridNode& GridMatrix::GetNode(int i, int j) const {
    // A matrix without cells counts as zero rows, so any index throws instead of reading an empty
    // optional.
    const int rows = obstacleMatrix ? static_cast<int>(obstacleMatrix->size()) : 0;
    if (i < 0 || i >= rows) OutOfCells(i, j, rows);
    const std::vector<GridNode>& row = (*obstacleMatrix)[static_cast<std::size_t>(i)].nodes;
    // Checked against this row's own length, not `width`, because the two are separate data.
    if (j < 0 || j >= static_cast<int>(row.size())) OutOfCells(i, j, rows);
    return row[static_cast<std::size_t>(j)];
}

GridNode& GridMatrix::GetNode(int i, int j) {
    // The const view selects the checked overload above instead of recursing; casting const away
    // is sound because this matrix is itself not const.
    return const_cast<GridNode&>(std::as_const(*this).GetNode(i, j));
}

std::vector<NodeList>& GridMatrix::ObstacleMatrix() {
    if (!obstacleMatrix) CreateMatrix();
    return *obstacleMatrix;
}

void GridMatrix::CreateMatrix() {
    std::vector<NodeList> rows;
    for (int r = 0; r < height; ++r) {
        NodeList row;
        for (int c = 0; c < width; ++c)
            row.Add(GridNode());
        rows.push_back(std::move(row));
    }
    obstacleMatrix = std::move(rows);
    // The coordinates stay, but no new node carries the root flag until SetObjectRoot is called.
    objectRoot = nullptr;
}

void GridMatrix::SetObjectRoot(GridNode& node) {
    if (obstacleMatrix) {
        for (std::size_t z = 0; z < obstacleMatrix->size(); ++z) {
            std::vector<GridNode>& row = (*obstacleMatrix)[z].nodes;
            for (std::size_t x = 0; x < row.size(); ++x) {
                // Compared by address, since several cells may hold equal values.
                if (&row[x] == &node) {
                    objectRootX = static_cast<int>(x);
                    objectRootZ = static_cast<int>(z);
                } else {
                    row[x].objectRoot = false;
                }
            }
        }
    }
    objectRoot = &node;
    node.objectRoot = true;
}

GridMatrix* GridMatrix::FlippedMatrix() {
    // Tested first, so even a copy stored beforehand is withheld while the matrix is not
    // flippable.
    if (!isFlippableHorizontally) return nullptr;
    if (!flippedMatrix) GenerateFlippedVersion();
    return flippedMatrix.get();
}

void GridMatrix::SetFlippedMatrix(std::unique_ptr<GridMatrix> flipped) {
    flippedMatrix = std::move(flipped);
}

void GridMatrix::GenerateFlippedVersion() {
    auto flipped = std::make_unique<GridMatrix>();
    flipped->width = width;
    flipped->height = height;
    flipped->isFlippableHorizontally = isFlippableHorizontally;
    flipped->concreteObjectWidth = concreteObjectWidth;
    flipped->concreteObjectHeight = concreteObjectHeight;
    // The root stays the footprint's lowest-x column: mirroring moves the footprint's columns
    // rootX .. rootX + w - 1 to width - w - rootX .. width - 1 - rootX.
    flipped->objectRootX = width - concreteObjectWidth - objectRootX;
    flipped->objectRootZ = objectRootZ;

    std::vector<NodeList> rows;
    for (int r = 0; r < height; ++r) {
        NodeList row;
        for (int k = 0; k < width; ++k) {
            // Throws if a source cell is absent; `flippedMatrix` is replaced only at the end, so
            // an earlier copy then survives.
            const GridNode& source = GetNode(r, width - 1 - k);
            GridNode node(source.occupiedState, source.riskState);
            // The flag is recomputed, not copied. With width 5, object width 2 and root column 1,
            // the footprint 1..2 moves to 2..3: the old root cell lands on 3, but the new root is
            // 5 - 2 - 1 = 2.
            node.objectRoot = k == flipped->objectRootX && r == flipped->objectRootZ;
            row.Add(node);
        }
        rows.push_back(std::move(row));
    }
    flipped->obstacleMatrix = std::move(rows);
    // A root outside the grid leaves the pointer null, where GetNode would throw.
    if (flipped->objectRootZ >= 0 && flipped->objectRootZ < height && flipped->objectRootX >= 0 &&
        flipped->objectRootX < width) {
        flipped->objectRoot = &flipped->GetNode(flipped->objectRootZ, flipped->objectRootX);
    }
    // Replacing a copy destroys the old one, so pointers handed out by FlippedMatrix become
    // invalid. Later edits to this matrix reach the copy only by building it again.
    flippedMatrix = std::move(flipped);
}

}  // namespace Halbrook::ProcGen::Elements
