/*
 * Checks the reader that turns the text form of a grid into a matrix: what a good file yields and
 * how a bad one is refused. Most input is a string passed through a stream under a fixed file
 * name, and two tests use real paths to cover opening a file. Refusals are table driven: each case
 * gives a whole text, the line to blame and a piece of the message, and one test body checks them
 * all.
 */
#include "procgen/elements/grid_matrix_reader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

#include "platform/content/content_error.h"
#include "platform/prefs/temp_directory.h"

namespace Halbrook::ProcGen::Elements {
namespace {

// Nothing is opened under this path. The reader takes it for error messages and compares its stem,
// probe, with the name header, so the texts below must use that name unless the mismatch is the
// point.
const std::string kFile = "grids/probe.grid";

std::unique_ptr<GridMatrix> ReadText(const std::string& text) {
    std::istringstream stream(text);
    return GridMatrixReader::Read(stream, kFile);
}

TEST(GridMatrixReaderTest, ReadsTheHeaderAndEveryCellRowZeroFirst) {
    // The text also holds a leading comment, a trailing comment, a blank line and uneven spacing,
    // none of which may change the result.
    auto matrix = ReadText(
        "# a probe\n"
        "name: probe\n"
        "size: 3 x 2\n"
        "footprint: 1 x 2   # one column, both rows\n"
        "flippable: true\n"
        "\n"
        "cells:\n"
        "  .  P1*  B3\n"
        "  .2 P    B0\n");
    EXPECT_EQ(matrix->width, 3);
    EXPECT_EQ(matrix->height, 2);
    EXPECT_EQ(matrix->concreteObjectWidth, 1);
    EXPECT_EQ(matrix->concreteObjectHeight, 2);
    EXPECT_TRUE(matrix->isFlippableHorizontally);
    EXPECT_EQ(matrix->objectRootX, 1);
    EXPECT_EQ(matrix->objectRootZ, 0);
    // ObjectRoot points at the cell inside the matrix, not at a copy. GetNode takes row 0 first,
    // then column 1.
    EXPECT_EQ(matrix->ObjectRoot(), &matrix->GetNode(0, 1));

    struct Expected {
        NodeOccupiedState occupied;
        NodeRiskState risk;
        bool root;
    };
    using O = NodeOccupiedState;
    using R = NodeRiskState;
    // The letter or dot gives the occupancy, the digit the risk and the star the root. A missing
    // digit means no risk, the same as 0, so P and B0 both expect None; .2 is a free cell that is
    // still dangerous.
    const Expected cells[2][3] = {
        {{O::None, R::None, false},
         {O::Passable, R::Risky, true},
         {O::Blocked, R::Critical, false}},
        {{O::None, R::Dangerous, false},
         {O::Passable, R::None, false},
         {O::Blocked, R::None, false}},
    };
    for (int z = 0; z < 2; ++z) {
        for (int x = 0; x < 3; ++x) {
            const GridNode& node = matrix->GetNode(z, x);
            EXPECT_EQ(node.occupiedState, cells[z][x].occupied) << z << "," << x;
            EXPECT_EQ(node.riskState, cells[z][x].risk) << z << "," << x;
            EXPECT_EQ(node.objectRoot, cells[z][x].root) << z << "," << x;
        }
    }
}

TEST(GridMatrixReaderTest, AFileThatCannotBeOpenedIsNamed) {
    try {
        GridMatrixReader::ReadFile("/nonexistent/nowhere.grid");
        FAIL() << "read a file that does not exist";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.File(), "/nonexistent/nowhere.grid");
        EXPECT_EQ(error.Line(), 0);
        EXPECT_NE(std::string(error.what()).find("cannot open"), std::string::npos);
    }
}

TEST(GridMatrixReaderTest, ReadFileChecksTheNameAgainstTheFileOnDisk) {
    Testing::TempDirectory folder;
    const std::string path = folder.File("ramp.grid");
    Testing::WriteFile(path,
                       "name: ramp\nsize: 1 x 1\nfootprint: 1 x 1\nflippable: false\ncells:\nP*\n");
    EXPECT_EQ(GridMatrixReader::ReadFile(path)->width, 1);
    const std::string renamed = folder.File("slope.grid");
    // The content stays the same and still says ramp, so only the new file name can cause the
    // refusal.
    std::filesystem::rename(path, renamed);
    EXPECT_THROW(GridMatrixReader::ReadFile(renamed), ContentError);
}

// The line counts from 1 over the whole text, header included. The reason is only a fragment, so
// the rest of the message may change freely.
struct BadGrid {
    const char* what;
    std::string text;
    int line;
    const char* reason;
};

// Lets GoogleTest show the case's short title instead of its raw bytes.
void PrintTo(const BadGrid& c, std::ostream* out) {
    *out << c.what;
}

// Lines of the header every case starts from, so that the expected line numbers read easily.
const std::string kHead = "name: probe\nsize: 3 x 2\nfootprint: 1 x 1\nflippable: false\n";

class GridMatrixReaderErrorTest : public ::testing::TestWithParam<BadGrid> {};

TEST_P(GridMatrixReaderErrorTest, IsRefusedWithItsFileLineAndReason) {
    const BadGrid& c = GetParam();
    try {
        ReadText(c.text);
        FAIL() << c.what << ": was accepted";
    } catch (const ContentError& error) {
        const std::string message = error.what();
        EXPECT_EQ(error.File(), kFile) << c.what;
        EXPECT_EQ(error.Line(), c.line) << c.what << ": " << message;
        // Searching backwards from position 0 can match only at the start, so this tests the
        // prefix, for example "grids/probe.grid:6: ".
        EXPECT_EQ(message.rfind(kFile + ":" + std::to_string(c.line) + ": ", 0), 0u)
            << c.what << ": " << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << c.what << ": " << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Grids, GridMatrixReaderErrorTest,
    ::testing::Values(
        BadGrid{"unknown occupancy", kHead + "cells:\n. X1 B*\n. . .\n", 6, "unknown occupancy"},
        BadGrid{"risk above 3", kHead + "cells:\n. B4 B*\n. . .\n", 6, "risk above 3"},
        BadGrid{"trailing characters", kHead + "cells:\n. P1x B*\n. . .\n", 6,
                "unexpected characters"},
        BadGrid{"root mark before risk", kHead + "cells:\n. P*1 .\n. . .\n", 6,
                "unexpected characters"},
        BadGrid{"short row", kHead + "cells:\n. . B*\n. .\n", 7, "has 2 cells"},
        BadGrid{"long row", kHead + "cells:\n. . . B*\n. . .\n", 6, "has 4 cells"},
        BadGrid{"extra row", kHead + "cells:\n. . B*\n. . .\n. . .\n", 8, "one too many"},
        BadGrid{"missing row", kHead + "cells:\n. . B*\n", 6, "ends after 1 rows"},
        BadGrid{"two roots", kHead + "cells:\n. . B*\n.* . .\n", 7, "first is at row 0, column 2"},
        BadGrid{"no root", kHead + "cells:\n. . B\n. . .\n", 7, "no root cell"},
        BadGrid{"footprint out of the grid",
                "name: probe\nsize: 3 x 2\nfootprint: 2 x 1\nflippable: false\ncells:\n"
                ". . B*\n. . .\n",
                6, "runs out of the grid"},
        BadGrid{"footprint larger than the grid",
                "name: probe\nsize: 3 x 2\nfootprint: 4 x 1\nflippable: false\ncells:\n"
                "B* . .\n. . .\n",
                3, "larger than the grid"},
        BadGrid{"name differs from the file",
                "name: other\nsize: 3 x 2\nfootprint: 1 x 1\nflippable: false\ncells:\n"
                ". . B*\n. . .\n",
                1, "differs from the file name 'probe'"},
        BadGrid{"missing header", "name: probe\nsize: 3 x 2\nflippable: false\ncells:\n. . B*\n", 4,
                "'footprint' must be given"},
        BadGrid{"unknown header", "name: probe\ncolour: red\n", 2, "unknown header 'colour'"},
        BadGrid{"header twice", "name: probe\nsize: 3 x 2\nsize: 3 x 3\n", 3, "first on line 2"},
        BadGrid{"size without x", "name: probe\nsize: 3 by 2\n", 2, "<columns> x <rows>"},
        BadGrid{"size of zero", "name: probe\nsize: 0 x 2\n", 2, "at least 1"},
        BadGrid{"flippable not a bool", "name: probe\nflippable: yes\n", 2, "true or false"},
        BadGrid{"no cells line", kHead, 4, "no 'cells:' line"},
        BadGrid{"rows on the cells line", kHead + "cells: . . B*\n", 5, "lines after 'cells:'"},
        BadGrid{"row before the cells line", "name: probe\n. . B*\n", 2, "expected a header"}));

}  // namespace
}  // namespace Halbrook::ProcGen::Elements
