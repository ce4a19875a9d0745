// The authored grid of a piece: a rectangle of cells (rows along z, columns along x) saying
// where the piece's object is anchored, how large the object is, and how occupied and risky
// each cell is. The mappers copy it cell by cell into a batch's node map.
//
// Invariants the generator relies on (GridMatrixReader checks them for content/grids/):
// `height` rows of `width` nodes; exactly one node flagged objectRoot, at (objectRootZ,
// objectRootX); the object's footprint of concreteObjectWidth x concreteObjectHeight cells has
// the root column as its lowest-x column.
//
// A matrix is an asset shared by every piece that uses it, so it is neither copied nor moved:
// pieces hold its address.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "procgen/elements/grid_node.h"
#include "procgen/elements/node_list.h"

namespace Halbrook::ProcGen::Elements {

class GridMatrix {
  public:
    GridMatrix() = default;
    GridMatrix(const GridMatrix&) = delete;
    GridMatrix& operator=(const GridMatrix&) = delete;

    int width = 0;
    int height = 0;
    // Absent until cells are painted or created; see ObstacleMatrix().
    std::optional<std::vector<NodeList>> obstacleMatrix;
    int concreteObjectWidth = 0;
    int concreteObjectHeight = 0;
    int objectRootX = 0;
    int objectRootZ = 0;
    bool isFlippableHorizontally = false;

    // Row i (z) first, then column j (x). Throws std::out_of_range outside the cells.
    const GridNode& GetNode(int i, int j) const;
    GridNode& GetNode(int i, int j);

    // The cells, created blank first when there are none.
    std::vector<NodeList>& ObstacleMatrix();
    // `height` new rows of `width` blank nodes. The root reference, which pointed into the old
    // cells, is cleared with them.
    void CreateMatrix();

    // Makes `node` (by identity) the root: the cell holding it gives objectRootX/Z, every
    // other cell loses its flag. A node outside the matrix leaves the coordinates as they are.
    void SetObjectRoot(GridNode& node);
    // The root node set by SetObjectRoot or by flipping; nullptr when none was set. It is the
    // address of a cell, valid while the cells are not recreated.
    GridNode* ObjectRoot() const { return objectRoot; }

    // The mirrored copy: nullptr when the matrix is not flippable; made on first demand, then
    // kept and shared.
    GridMatrix* FlippedMatrix();
    // Stores a copy made beforehand; it is then used unchanged.
    void SetFlippedMatrix(std::unique_ptr<GridMatrix> flipped);
    // Builds the copy mirrored left-right (columns reversed, rows kept), whose root is again
    // the lowest-x column of the mirrored footprint.
    void GenerateFlippedVersion();

  private:
    std::unique_ptr<GridMatrix> flippedMatrix;
    GridNode* objectRoot = nullptr;
};

}  // namespace Halbrook::ProcGen::Elements
