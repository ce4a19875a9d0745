// The bot's chart of the way through the batch cells: a skater right before a wall whose gap a
// diagonal step cannot reach is sent along the row to the gap, and a train's track (blocked at
// times) never bars the way, and a batch laid under rows already charted is charted anew.
#include "app/bot/hazard_field.h"

#include <gtest/gtest.h>

#include <string>

#include "app/course_recorder.h"
#include "procgen/elements/element_test_support.h"
#include "procgen/elements/grid_node.h"
#include "procgen/mappers/mapper_node.h"
#include "procgen/mappers/node_map.h"

namespace Halbrook::App {
namespace {

namespace Elements = ProcGen::Elements;

class HazardFieldTest : public Elements::Testing::PieceWorld {
  protected:
    // Rows of ten letters ('.', 'T', 'B') from row 0, laid as one batch at z = 0.
    void Lay(const std::vector<std::string>& rows) {
        ProcGen::Mappers::NodeMap map(10, 40);
        for (std::size_t z = 0; z < rows.size(); ++z) {
            for (int x = 0; x < 10; ++x) {
                const char letter = rows[z][static_cast<std::size_t>(x)];
                using State = Elements::NodeOccupiedState;
                const State state = letter == 'B'   ? State::Blocked
                                    : letter == 'T' ? State::BlockedAtTimes
                                                    : State::None;
                map[static_cast<int>(z)][x] = ProcGen::Mappers::MapperNode(
                    Elements::GridNode(state, Elements::NodeRiskState::None), nullptr);
            }
        }
        recorder.Record(0, map);
    }

    CourseRecorder recorder{engine};
    HazardField field{recorder};
};

TEST_F(HazardFieldTest, ASkaterRightBeforeAWallIsSentAlongTheRowToTheGap) {
    Lay({"..........", "....BBBBBB", "..........", "..........", ".........."});
    field.Chart(0.4f, 5);
    // The way leads along the row, a column at a look, towards the gap (it used to find no way
    // on and lead straight into the wall).
    EXPECT_EQ(field.WaypointAhead(0.4f, 6, 3).column, 5);
    EXPECT_EQ(field.WaypointAhead(0.4f, 9, 3).column, 8);
    // Where a diagonal step reaches the gap, the way goes straight for it.
    EXPECT_EQ(field.WaypointAhead(0.4f, 4, 3).column, 3);
}

TEST_F(HazardFieldTest, ATrainsTrackNeverBarsTheWay) {
    Lay({"..........", "TTTTTTTTTT", "TTTTTTTTTT", "..........", ".........."});
    EXPECT_EQ(field.CellAt(3.5f, 1.5f), HazardField::Cell::Passable);
    field.Chart(0.4f, 5);
    EXPECT_EQ(field.WaypointAhead(0.4f, 6, 4).column, 6);
}

TEST_F(HazardFieldTest, ABatchLaidUnderTheChartedRowsIsChartedAnew) {
    Lay({"..........", "..........", "..........", "..........", ".........."});
    field.Chart(0.4f, 5);
    EXPECT_EQ(field.WaypointAhead(0.4f, 6, 3).column, 6);
    // The same rows charted again, now with a wall across them.
    Lay({"..........", "....BBBBBB", "..........", "..........", ".........."});
    field.Chart(0.4f, 5);
    EXPECT_EQ(field.WaypointAhead(0.4f, 6, 3).column, 5);
}

}  // namespace
}  // namespace Halbrook::App
