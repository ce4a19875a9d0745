/*
 * Checks the matrix of cells behind a piece: creating cells, looking them up, choosing the root
 * and making the mirrored copy. Tests start mostly from a painted matrix whose columns differ, so
 * a wrong mirror shows up. The mirrored copy is made on first request and then kept, so the order
 * of edits and requests matters in several tests. The root is held as coordinates, as a pointer
 * and as a flag on the cell, and the tests compare all three.
 */
#include "procgen/elements/grid_matrix.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <utility>

namespace Halbrook::ProcGen::Elements {
namespace {

// Cells painted with a pattern in which neighbouring columns differ, rooted where asked, as
// the authoring tool would leave a matrix.
std::unique_ptr<GridMatrix> Painted(int width, int height, int footprintWidth, int rootX, int rootZ,
                                    bool flippable = true) {
    auto matrix = std::make_unique<GridMatrix>();
    matrix->width = width;
    matrix->height = height;
    matrix->concreteObjectWidth = footprintWidth;
    matrix->concreteObjectHeight = 1;
    matrix->isFlippableHorizontally = flippable;
    // Width and height must be set first, because they size the cells; GetNode in the loop below
    // throws if there are none.
    matrix->CreateMatrix();
    for (int z = 0; z < height; ++z) {
        for (int x = 0; x < width; ++x) {
            GridNode& node = matrix->GetNode(z, x);
            // One step in x moves the occupancy by 1 modulo 3 and the risk by 3 modulo 4, so
            // neighbours in a row differ in both. In row 0, column 0 gets 0 and 0, and column 1
            // gets 1 and 3.
            node.occupiedState = static_cast<NodeOccupiedState>((x + z) % 3);
            node.riskState = static_cast<NodeRiskState>((3 * x + z) % 4);
        }
    }
    // The argument must be the matrix's own cell, since the root is found by address.
    matrix->SetObjectRoot(matrix->GetNode(rootZ, rootX));
    return matrix;
}

// Counts flagged cells over the whole grid. The coordinates name only one root, so a stale second
// flag would go unnoticed without this.
int RootFlags(const GridMatrix& matrix) {
    int flags = 0;
    for (int z = 0; z < matrix.height; ++z) {
        for (int x = 0; x < matrix.width; ++x)
            flags += matrix.GetNode(z, x).objectRoot ? 1 : 0;
    }
    return flags;
}

// The expected column is width - footprintWidth - rootX, because the lowest column of the mirrored
// footprint comes from the highest one of the source.
struct FlipCase {
    int width;
    int footprintWidth;
    int rootX;
    int flippedRootX;
};

void PrintTo(const FlipCase& c, std::ostream* out) {
    *out << c.width << " wide, footprint " << c.footprintWidth << ", root column " << c.rootX;
}

class GridMatrixFlipTest : public ::testing::TestWithParam<FlipCase> {};

TEST_P(GridMatrixFlipTest, TheRootIsTheLowestColumnOfTheMirroredFootprint) {
    const FlipCase c = GetParam();
    auto matrix = Painted(c.width, 4, c.footprintWidth, c.rootX, 2);
    const GridMatrix* flipped = matrix->FlippedMatrix();
    ASSERT_NE(flipped, nullptr);
    EXPECT_EQ(flipped->objectRootX, c.flippedRootX);
    EXPECT_EQ(flipped->objectRootZ, 2);
    ASSERT_NE(flipped->ObjectRoot(), nullptr);
    // The pointer must lead into the copy's own cells, not back to the source's.
    EXPECT_EQ(flipped->ObjectRoot(), &flipped->GetNode(2, c.flippedRootX));
    EXPECT_TRUE(flipped->GetNode(2, c.flippedRootX).objectRoot);
    EXPECT_EQ(RootFlags(*flipped), 1);
    EXPECT_EQ(flipped->concreteObjectWidth, c.footprintWidth);
    EXPECT_EQ(flipped->width, c.width);
    EXPECT_EQ(flipped->height, 4);
    EXPECT_TRUE(flipped->isFlippableHorizontally);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, GridMatrixFlipTest,
    ::testing::Values(
        // Footprint columns 2 to 4 mirror to 5 to 7: root 10 - 3 - 2, not 10 - 1 - 2.
        FlipCase{10, 3, 2, 5},
        // A one-cell footprint: both formulas agree.
        FlipCase{3, 1, 0, 2},
        // A footprint as wide as the matrix stays at column 0.
        FlipCase{10, 10, 0, 0}));

TEST(GridMatrixTest, FlippingReversesColumnsKeepsRowsAndEveryCellsStates) {
    auto matrix = Painted(10, 5, 3, 2, 1);
    const GridMatrix& flipped = *matrix->FlippedMatrix();
    for (int z = 0; z < 5; ++z) {
        for (int x = 0; x < 10; ++x) {
            const GridNode& source = matrix->GetNode(z, x);
            // Column x lands in column 9 - x of the same row, so column 2 goes to 7.
            const GridNode& mirrored = flipped.GetNode(z, 9 - x);
            EXPECT_EQ(mirrored.occupiedState, source.occupiedState) << z << "," << x;
            EXPECT_EQ(mirrored.riskState, source.riskState) << z << "," << x;
        }
    }
    // The source root's flag does not travel to its mirrored cell (9 - 2 = 7).
    EXPECT_FALSE(flipped.GetNode(1, 7).objectRoot);
    // The footprint is three wide from column 2, so the mirrored root is 10 - 3 - 2 = 5.
    EXPECT_TRUE(flipped.GetNode(1, 5).objectRoot);
    // Flipping works on a copy: the authored cells keep their root.
    EXPECT_TRUE(matrix->GetNode(1, 2).objectRoot);
    EXPECT_EQ(RootFlags(*matrix), 1);
}

TEST(GridMatrixTest, ARiskThatGrowsWithZStillGrowsWithZWhenFlipped) {
    // The risks are repainted before the first flip is requested, because the copy would not pick
    // up later changes. Each row is uniform, so mirroring columns leaves it as it was, while a
    // flip that also reversed the rows would fail.
    auto matrix = Painted(4, 4, 1, 0, 0);
    for (int z = 0; z < 4; ++z) {
        for (int x = 0; x < 4; ++x)
            matrix->GetNode(z, x).riskState = static_cast<NodeRiskState>(z);
    }
    const GridMatrix& flipped = *matrix->FlippedMatrix();
    for (int z = 0; z < 4; ++z) {
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(flipped.GetNode(z, x).riskState, static_cast<NodeRiskState>(z));
    }
}

TEST(GridMatrixTest, TheFlippedCopyIsMadeOnceAndShared) {
    auto matrix = Painted(6, 3, 2, 1, 1);
    GridMatrix* first = matrix->FlippedMatrix();
    // A later change to the authored cells does not remake the copy.
    matrix->GetNode(0, 0).riskState = NodeRiskState::Critical;
    EXPECT_EQ(matrix->FlippedMatrix(), first);
    // In a matrix six wide, cell (0, 0) mirrors to (0, 5). It still holds the risk painted before
    // the copy was made.
    EXPECT_NE(first->GetNode(0, 5).riskState, NodeRiskState::Critical);
}

TEST(GridMatrixTest, ACopyStoredBeforehandIsUsedUnchanged) {
    auto matrix = Painted(6, 3, 2, 1, 1);
    // A generated copy would have its root at column 6 - 2 - 1 = 3 and row 1. This one has the
    // same column but row 0, so the row tells them apart.
    auto stored = Painted(6, 3, 2, 3, 0);
    // Taken before the move, which leaves the unique_ptr empty.
    GridMatrix* storedAddress = stored.get();
    matrix->SetFlippedMatrix(std::move(stored));
    EXPECT_EQ(matrix->FlippedMatrix(), storedAddress);
    EXPECT_EQ(storedAddress->objectRootZ, 0);
}

TEST(GridMatrixTest, AMatrixThatCannotFlipHasNoFlippedCopy) {
    auto matrix = Painted(6, 3, 2, 1, 1, false);
    EXPECT_EQ(matrix->FlippedMatrix(), nullptr);
    EXPECT_EQ(matrix->FlippedMatrix(), nullptr);
    // Nothing was copied behind the scenes: a copy made now shows the cells as they are now.
    matrix->GetNode(0, 0).riskState = NodeRiskState::Critical;
    matrix->isFlippableHorizontally = true;
    // Had either earlier call stored a copy, this cell would still show the painted risk and not
    // Critical.
    EXPECT_EQ(matrix->FlippedMatrix()->GetNode(0, 5).riskState, NodeRiskState::Critical);
}

TEST(GridMatrixTest, SetObjectRootPicksTheCellByIdentityNotByEquality) {
    auto matrix = Painted(3, 3, 1, 0, 0);
    // Two cells with equal states: only the one passed becomes the root.
    matrix->GetNode(2, 1) = matrix->GetNode(1, 2);
    matrix->SetObjectRoot(matrix->GetNode(1, 2));
    EXPECT_EQ(matrix->objectRootX, 2);
    EXPECT_EQ(matrix->objectRootZ, 1);
    EXPECT_EQ(matrix->ObjectRoot(), &matrix->GetNode(1, 2));
    EXPECT_FALSE(matrix->GetNode(2, 1).objectRoot);
    // Cell (0, 0) was the root set by Painted; choosing a new one clears it.
    EXPECT_FALSE(matrix->GetNode(0, 0).objectRoot);
    EXPECT_EQ(RootFlags(*matrix), 1);
}

// A foreign node takes the flag and the pointer, but it has no place in the grid, so the old
// coordinates (3, 2) stay. ObjectRoot and the coordinates then disagree, and the pointer is good
// only while that node lives.
TEST(GridMatrixTest, SetObjectRootWithANodeOutsideClearsEveryCellAndKeepsTheCoordinates) {
    auto matrix = Painted(4, 3, 1, 3, 2);
    GridNode outside;
    matrix->SetObjectRoot(outside);
    EXPECT_EQ(RootFlags(*matrix), 0);
    EXPECT_EQ(matrix->objectRootX, 3);
    EXPECT_EQ(matrix->objectRootZ, 2);
    EXPECT_TRUE(outside.objectRoot);
    EXPECT_EQ(matrix->ObjectRoot(), &outside);
}

TEST(GridMatrixTest, ObstacleMatrixCreatesBlankCellsWhenThereAreNone) {
    GridMatrix matrix;
    matrix.width = 3;
    matrix.height = 2;
    // The call returns a reference to the stored rows, which is why the edit made through it
    // further down persists.
    std::vector<NodeList>& rows = matrix.ObstacleMatrix();
    ASSERT_EQ(rows.size(), 2u);
    for (const NodeList& row : rows) {
        ASSERT_EQ(row.nodes.size(), 3u);
        for (const GridNode& node : row.nodes) {
            EXPECT_EQ(node.occupiedState, NodeOccupiedState::None);
            EXPECT_EQ(node.riskState, NodeRiskState::None);
            EXPECT_FALSE(node.objectRoot);
        }
    }
    // Painted cells are kept on the next read.
    rows[1].nodes[2].riskState = NodeRiskState::Risky;
    EXPECT_EQ(matrix.ObstacleMatrix()[1].nodes[2].riskState, NodeRiskState::Risky);

    GridMatrix flat;
    flat.width = 5;
    // With height left unset there are no rows to create, whatever the width.
    EXPECT_TRUE(flat.ObstacleMatrix().empty());
}

TEST(GridMatrixTest, GetNodeTakesTheRowFirstAndRefusesCellsOutside) {
    auto matrix = Painted(5, 2, 1, 0, 0);
    matrix->GetNode(1, 4).riskState = NodeRiskState::Dangerous;
    EXPECT_EQ(&matrix->GetNode(1, 4), &(*matrix->obstacleMatrix)[1].nodes[4]);
    // Row 4, column 1 is the valid cell (1, 4) with its arguments swapped; it must throw in a grid
    // of two rows.
    EXPECT_THROW(matrix->GetNode(4, 1), std::out_of_range);
    EXPECT_THROW(matrix->GetNode(0, 5), std::out_of_range);
    EXPECT_THROW(matrix->GetNode(-1, 0), std::out_of_range);
    GridMatrix unpainted;
    unpainted.width = 1;
    unpainted.height = 1;
    // Unlike ObstacleMatrix, GetNode does not create missing cells, even when the size is set.
    EXPECT_THROW(unpainted.GetNode(0, 0), std::out_of_range);
}

}  // namespace
}  // namespace Halbrook::ProcGen::Elements
