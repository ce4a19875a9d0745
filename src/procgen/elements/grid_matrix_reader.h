// Reads a grid matrix from its text form in content/grids/, drawn by hand:
//
//   # Small wall: a block two cells wide, risk rising towards it.
//   name: small_wall          # must match the file name, small_wall.grid
//   size: 4 x 5               # width (columns, x) x height (rows, z)
//   footprint: 2 x 1          # the physical object: lateral x forward cells
//   flippable: true           # true or false
//   cells:                    # then one line per row, row 0 (nearest the start) first
//     .1 .1 .1 .1
//     .2 .3 .3 .2
//     .3 B*  B .3
//     ...
//
// A cell is an occupancy letter, an optional risk digit and an optional root mark:
//   occupancy  .  none        P  passable      B  blocked
//              T  blocked at times: a moving part closes it for part of its cycle (a train
//                 on its track), so it is crossed by timing; the course map shows it as `T`,
//                 the bot waits for the part that closes it, and the physics fairness check
//                 (halbrook --fairness) requires its lane both to open and to close
//   risk       0  none (the default when left out)   1  risky   2  dangerous   3  critical
//   root       *  the anchor cell of the piece's object (exactly one per matrix)
// so `.` is an empty safe cell, `P1` passable and risky, `B*` the blocked root. The root is
// the lowest-x column and the nearest row of the footprint, which must lie inside the matrix.
// '#' starts a comment; blank lines are skipped.
//
// Any fault throws ContentError with the file, the line and what is wrong.
#pragma once

#include <filesystem>
#include <istream>
#include <memory>
#include <string>

#include "procgen/elements/grid_matrix.h"

namespace Halbrook::ProcGen::Elements {

class GridMatrixReader {
  public:
    // `file` names the text in messages; its stem is the name the header must give.
    static std::unique_ptr<GridMatrix> Read(std::istream& text, const std::string& file);
    static std::unique_ptr<GridMatrix> ReadFile(const std::filesystem::path& file);
};

}  // namespace Halbrook::ProcGen::Elements
