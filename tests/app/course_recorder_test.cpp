// A laid batch as the report lists it: its first row, the pieces by template name at their root
// cells, and one letter per cell for what the cell holds.
#include <gtest/gtest.h>

#include <string>

#include "app/course_recorder.h"
#include "app/json_writer.h"
#include "procgen/elements/element_test_support.h"
#include "procgen/elements/grid_data.h"
#include "procgen/elements/grid_node.h"
#include "procgen/mappers/mapper_node.h"
#include "procgen/mappers/node_map.h"

namespace Halbrook {
namespace {

using ProcGen::Elements::GridData;
using ProcGen::Elements::GridNode;
using ProcGen::Elements::NodeOccupiedState;
using ProcGen::Elements::NodeRiskState;
using ProcGen::Mappers::MapperNode;
using ProcGen::Mappers::NodeMap;

// Builds batches by hand from cells, so the recorder is tested without generating a course.
class CourseRecorderTest : public ProcGen::Elements::Testing::PieceWorld {
  protected:
    // A cell of the given occupancy; the root of `piece` when one is given.
    static MapperNode Cell(NodeOccupiedState state, GridData* piece = nullptr) {
        GridNode node(state, NodeRiskState::None);
        // Only a cell given a piece is marked as a root; the others have occupancy but no piece to
        // list.
        node.objectRoot = piece != nullptr;
        return MapperNode(node, piece);
    }

    // Members are built after the base class, so the engine it is given already exists.
    App::CourseRecorder recorder{engine};
};

TEST_F(CourseRecorderTest, ABatchIsListedRowByRowWithItsPiecesAtTheirRoots) {
    GridData& wall = *scene().CreateObject("smallWall").AddComponent<GridData>();
    GridData& train = *scene().CreateObject("train2").AddComponent<GridData>();
    NodeMap map(10, 40);
    map[3][4] = Cell(NodeOccupiedState::Blocked, &wall);
    map[3][5] = Cell(NodeOccupiedState::Blocked);
    map[12][0] = Cell(NodeOccupiedState::BlockedAtTimes, &train);
    for (int x = 1; x < 10; ++x)
        map[12][x] = Cell(NodeOccupiedState::BlockedAtTimes);
    map[20][2] = Cell(NodeOccupiedState::Passable);
    recorder.Record(85, map);

    ASSERT_EQ(recorder.Batches().size(), 1u);
    const App::CourseRecorder::Batch& batch = recorder.Batches().front();
    EXPECT_EQ(batch.z, 85);
    ASSERT_EQ(batch.cells.size(), 40u);
    EXPECT_EQ(batch.cells[0], "..........");
    EXPECT_EQ(batch.cells[3], "....BB....");
    EXPECT_EQ(batch.cells[12], "TTTTTTTTTT");
    EXPECT_EQ(batch.cells[20], "..P.......");
    ASSERT_EQ(batch.pieces.size(), 2u);
    EXPECT_EQ(batch.pieces[0].name, "smallWall");
    EXPECT_EQ(batch.pieces[0].column, 4);
    EXPECT_EQ(batch.pieces[0].row, 3);
    EXPECT_EQ(batch.pieces[1].name, "train2");
    EXPECT_EQ(batch.pieces[1].column, 0);
    EXPECT_EQ(batch.pieces[1].row, 12);

    App::JsonWriter json;
    recorder.WriteJson(json);
    const std::string& text = json.Text();
    EXPECT_EQ(text.rfind("[{\"z\": 85, \"pieces\": [{\"name\": \"smallWall\", \"column\": 4, "
                         "\"row\": 3}, ",
                         0),
              0u)
        << text;
    EXPECT_NE(text.find("\"cells\": [\"..........\", "), std::string::npos) << text;
}

}  // namespace
}  // namespace Halbrook
