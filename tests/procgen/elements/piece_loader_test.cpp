/*
 * Writes small YAML pieces and grid files into a temporary folder, loads them through a
 * PieceLoader and checks either the resulting template or the ContentError thrown. The tests go
 * through Load, which writes the text and hands the file to the loader; remote values and extra
 * grids are put in place before it. The refusal cases share one parameterised test that compares
 * file, line and reason.
 */
#include "procgen/elements/piece_loader.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "element_test_support.h"
#include "platform/content/content_error.h"
#include "platform/prefs/temp_directory.h"
#include "platform/scene/scene.h"
#include "procgen/elements/grid_data.h"
#include "procgen/elements/grid_matrix_library.h"

namespace Halbrook::ProcGen::Elements {
namespace {

// Differs from kStill in its name and in being flippable, which orientation LEFT requires and
// which in turn makes rotationPivot mandatory.
const std::string kTurning =
    "name: turning\nsize: 3 x 1\nfootprint: 1 x 1\nflippable: true\ncells:\nB* .1 .2\n";
const std::string kStill =
    "name: still\nsize: 3 x 1\nfootprint: 1 x 1\nflippable: false\ncells:\nB* .1 .2\n";

class PieceLoaderTest : public Testing::PieceWorld {
  protected:
    // The body runs after all members are built, so the library is given the path of a grids
    // folder that is created only here.
    PieceLoaderTest() {
        std::filesystem::create_directory(folder.Path() / "grids");
        Halbrook::Testing::WriteFile(folder.File("grids/turning.grid"), kTurning);
        Halbrook::Testing::WriteFile(folder.File("grids/still.grid"), kStill);
    }

    // The file is named after `name`, not after the name field inside the text, so one text can be
    // loaded twice from two files.
    GameObject& Load(const std::string& name, const std::string& text) {
        const std::string file = folder.File(name + ".yaml");
        Halbrook::Testing::WriteFile(file, text);
        return loader.LoadPiece(scene(), file);
    }

    Halbrook::Testing::TempDirectory folder;
    GridMatrixLibrary matrices{folder.Path() / "grids"};
    PieceLoader loader{registry, matrices, remote};
};

TEST_F(PieceLoaderTest, AttachesTheSharedMatrixAndTheRemoteWeightCurveToTheTemplate) {
    // Only two of the five values are given remotely: the first two entries become 5 and 6 while
    // 3, 4 and 5 stay as authored.
    remote.Set("turningWeight", "5,6");
    const std::string text =
        "name: turner\n"
        "components:\n"
        "  - type: GridData\n"
        "    weightController: {remoteSettingsKey: turningWeight, difficultyValues: [1, 2, 3, 4, "
        "5]}\n"
        "    gridMatrix: turning\n"
        "    orientation: LEFT\n"
        "    rotationPivot: Pivot\n"
        "children:\n"
        "  - name: Pivot\n";
    GameObject& first = Load("first", text);
    GameObject& second = Load("second", text);
    GridData* data = first.GetComponent<GridData>();

    EXPECT_TRUE(first.IsTemplate());
    // Compared by address, not by content: both pieces must point at the library's one matrix.
    EXPECT_EQ(data->gridMatrix, &matrices.Get("turning"));
    EXPECT_EQ(second.GetComponent<GridData>()->gridMatrix, data->gridMatrix);
    EXPECT_EQ(data->weightController.difficultyValues, (std::array<float, 5>{5, 6, 3, 4, 5}));
    // Authored LEFT: the pivot shows it from the start, and so does every copy.
    EXPECT_EQ(data->rotationPivot->GetTransform().Rotation(), Quat::Euler(0, 180, 0));
    GameObject& copy = scene().Instantiate(first);
    EXPECT_EQ(copy.FindChild("Pivot")->GetTransform().Rotation(), Quat::Euler(0, 180, 0));
    // gridMatrix holds the authored matrix; with LEFT, GetMatrix must give its flipped counterpart
    // instead, on the copy too.
    EXPECT_EQ(copy.GetComponent<GridData>()->GetMatrix(), matrices.Get("turning").FlippedMatrix());
}

TEST_F(PieceLoaderTest, ARefusedPieceLeavesNoTemplateBehind) {
    EXPECT_THROW(Load("broken",
                      "name: broken\ncomponents:\n  - type: GridData\n"
                      "    gridMatrix: nosuch\n"),
                 ContentError);
    // Objects marked for destruction may linger until a flush, so the lookup comes after it.
    scene().FlushDestroyed();
    EXPECT_EQ(scene().FindTemplate("broken"), nullptr);
}

TEST_F(PieceLoaderTest, ABrokenGridIsReportedAtItsOwnFileAndLine) {
    Halbrook::Testing::WriteFile(folder.File("grids/bent.grid"),
                                 "name: bent\nsize: 2 x 1\nfootprint: 1 x 1\nflippable: false\n"
                                 "cells:\nB* . .\n");
    try {
        Load("user", "name: user\ncomponents:\n  - type: GridData\n    gridMatrix: bent\n");
        FAIL() << "a piece on a broken grid was accepted";
    } catch (const ContentError& error) {
        EXPECT_EQ(error.File(), folder.File("grids/bent.grid"));
        EXPECT_EQ(error.Line(), 6);
    }
}

// `line` counts from 1 within `text`; `reason` need only occur somewhere in the message.
struct BadPiece {
    const char* what;
    std::string text;
    int line;
    const char* reason;
};

// GoogleTest finds this by argument-dependent lookup and prints the label instead of dumping the
// bytes of the case.
void PrintTo(const BadPiece& c, std::ostream* out) {
    *out << c.what;
}

class PieceLoaderErrorTest : public PieceLoaderTest,
                             public ::testing::WithParamInterface<BadPiece> {};

TEST_P(PieceLoaderErrorTest, IsRefusedWithTheFileTheFieldsLineAndTheReason) {
    const BadPiece& c = GetParam();
    const std::string file = folder.File("bad.yaml");
    try {
        Load("bad", c.text);
        FAIL() << c.what << ": was accepted";
    } catch (const ContentError& error) {
        const std::string message = error.what();
        EXPECT_EQ(error.File(), file) << c.what;
        EXPECT_EQ(error.Line(), c.line) << c.what << ": " << message;
        EXPECT_NE(message.find(c.reason), std::string::npos) << c.what << ": " << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Pieces, PieceLoaderErrorTest,
    ::testing::Values(
        BadPiece{"unknown grid",
                 "name: bad\ncomponents:\n  - type: GridData\n    weight: 2\n"
                 "    gridMatrix: nosuch\n",
                 5, "field 'gridMatrix' names 'nosuch', but there is no grid"},
        BadPiece{"grid outside the grid folder",
                 "name: bad\ncomponents:\n  - type: GridData\n    gridMatrix: ../still\n", 4,
                 "there is no grid"},
        BadPiece{"no grid named", "name: bad\ncomponents:\n  - type: Path\n    weight: 2\n", 3,
                 "needs 'gridMatrix'"},
        BadPiece{"left on a grid that cannot flip",
                 "name: bad\ncomponents:\n  - type: GridData\n    gridMatrix: still\n"
                 "    orientation: LEFT\n",
                 5, "orientation LEFT needs a flippable grid"},
        BadPiece{"flippable without pivot",
                 "name: bad\ncomponents:\n  - type: Backdrop\n    gridMatrix: turning\n", 4,
                 "needs 'rotationPivot'"},
        BadPiece{"no GridData", "name: bad\ncomponents:\n  - type: BoxCollider\n", 1, "found 0"},
        BadPiece{"GridData on a child",
                 "name: bad\nchildren:\n  - name: Inner\n    components:\n"
                 "      - type: Coin\n        gridMatrix: still\n",
                 5, "on its root object 'bad'"},
        BadPiece{"two GridData",
                 "name: bad\ncomponents:\n  - type: GridData\n    gridMatrix: still\n"
                 "children:\n  - name: Inner\n    components:\n      - type: Path\n"
                 "        gridMatrix: still\n",
                 8, "found 2"},
        BadPiece{"unknown field",
                 "name: bad\ncomponents:\n  - type: GridData\n    gridMatrix: still\n"
                 "    wieght: 3\n",
                 5, "wieght"},
        BadPiece{"unknown orientation",
                 "name: bad\ncomponents:\n  - type: GridData\n    gridMatrix: still\n"
                 "    orientation: UP\n",
                 5, "UP"}));

}  // namespace
}  // namespace Halbrook::ProcGen::Elements
