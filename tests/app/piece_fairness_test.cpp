// Every obstacle piece of the shipped catalogue can be got through in the physics by a skater
// who waits for the right moment, and its grid map calls no lane open that never opens; the
// check itself catches a wall made impassable by hand and a station whose far train never
// leaves the crossing (as the station's used to).
#include "app/piece_fairness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/content/content_path.h"
#include "platform/prefs/temp_directory.h"
#include "procgen/elements/piece_loader.h"

namespace Halbrook::App {
namespace {

using ProcGen::Elements::PieceLoader;

TEST(PieceFairnessTest, EveryShippedObstaclePieceCanBeGotThroughWithTiming) {
    const std::vector<std::string> names = ObstaclePieceNames();
    ASSERT_GE(names.size(), 10u);
    std::vector<PieceFairness> results;
    for (const std::string& name : names)
        results.push_back(ProbePiece(PieceLoader::PiecePath(name)));
    const std::string table = FairnessTable(results);
    for (const PieceFairness& result : results) {
        EXPECT_TRUE(result.Fair()) << result.piece << " is not fair:\n" << table;
    }
}

// A shipped piece with one text edited, written to a folder of its own and probed from there.
PieceFairness ProbeEdited(const std::string& stem, const std::string& from, const std::string& to) {
    std::ifstream in(PieceLoader::PiecePath(stem));
    std::stringstream text;
    text << in.rdbuf();
    std::string piece = text.str();
    const std::size_t at = piece.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) piece.replace(at, from.size(), to);
    Testing::TempDirectory folder;
    const std::string file = folder.File(stem + ".yaml");
    std::ofstream(file) << piece;
    return ProbePiece(file);
}

TEST(PieceFairnessTest, AWallWidenedAcrossTheCourseIsImpassable) {
    const PieceFairness wide = ProbeEdited("small_wall", "scale: [2,", "scale: [12,");
    EXPECT_FALSE(wide.Passable()) << FairnessTable({wide});
    EXPECT_FALSE(wide.Fair());
}

TEST(PieceFairnessTest, AWallStandingOffItsCellsIsGotRoundWithAStepAside) {
    // The block stands two columns right of the cells that call it blocked (4 and 5): straight
    // down lanes 6 and 7 a skater meets it, a step to either side gets round it.
    const PieceFairness shifted =
        ProbeEdited("small_wall", "position: [0, 0.6, 0]", "position: [2, 0.6, 0]");
    EXPECT_EQ(shifted.passedByColumn[6], 0) << FairnessTable({shifted});
    EXPECT_EQ(shifted.SidewaysLanes(), (std::vector<int>{6, 7})) << FairnessTable({shifted});
    EXPECT_TRUE(shifted.Fair()) << FairnessTable({shifted});
}

TEST(PieceFairnessTest, AStationWhoseFarTrainNeverLeavesTheCrossingIsCaught) {
    // Running only a metre either side of the middle, its two cars always cover the crossing.
    const PieceFairness station =
        ProbeEdited("train_station", "      - name: Train\n        position: [3, 0, 0]",
                    "      - name: Train\n        position: [1, 0, 0]");
    EXPECT_FALSE(station.Fair()) << FairnessTable({station});
    const PieceFairness shipped = ProbePiece(PieceLoader::PiecePath("train_station"));
    EXPECT_TRUE(shipped.Fair()) << FairnessTable({shipped});
}

// A lane drawn as blocked at times that nothing ever closes is only passable: a sand field whose
// cells are drawn as T, in a copy of the content, is caught.
TEST(PieceFairnessTest, ALaneDrawnBlockedAtTimesThatNothingClosesIsCaught) {
    namespace fs = std::filesystem;
    Testing::TempDirectory folder;
    const fs::path content = fs::path(folder.File("content"));
    fs::copy(HALBROOK_CONTENT_DIR, content, fs::copy_options::recursive);
    const fs::path gridFile = content / "grids" / "sand_field.grid";
    std::ifstream in(gridFile);
    std::stringstream grid;
    grid << in.rdbuf();
    in.close();
    std::string timed;
    // Only the cells: the lines after "cells:".
    const std::string text = grid.str();
    const std::size_t cells = text.find("cells:");
    timed = text.substr(0, cells);
    for (std::size_t at = cells; at < text.size(); ++at)
        timed += text[at] == 'P' ? 'T' : text[at];
    ASSERT_NE(timed, text);
    std::ofstream(gridFile) << timed;

    const char* saved = std::getenv("HALBROOK_CONTENT");
    const std::string kept = saved != nullptr ? saved : "";
    setenv("HALBROOK_CONTENT", content.c_str(), 1);
    const PieceFairness sand = ProbePiece(content / "pieces" / "sand.yaml");
    if (saved != nullptr) {
        setenv("HALBROOK_CONTENT", kept.c_str(), 1);
    } else {
        unsetenv("HALBROOK_CONTENT");
    }
    EXPECT_FALSE(sand.NeverClosedTimedLanes().empty()) << FairnessTable({sand});
    EXPECT_FALSE(sand.Fair());
}

}  // namespace
}  // namespace Halbrook::App
