// What stands in the skater's way, as the bot sees it: the cells of the obstacle batches the
// mapper laid (blocked, or passable but not safe: sand, belts, the sweep of a train or an arm),
// and the solid obstacles that move (train cars, arms, bullets), each as a box whose velocity
// is measured from one look to the next, so that where it will be can be guessed. A look
// allocates nothing once its lists have grown to the course's busiest stretch.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/vec3.h"

namespace Halbrook {
class Scene;
}

namespace Halbrook::App {

class CourseRecorder;

class HazardField {
  public:
    enum class Cell { Free, Passable, Blocked };

    explicit HazardField(const CourseRecorder& course) : course_(course) {}

    // Takes a fresh look at the moving obstacles of `scene` within `reach` metres of `around`;
    // `seconds` have passed since the last look.
    void Look(const Scene& scene, Vec3 around, float reach, float seconds);

    // The batch cell under the point (x, z) of the course; outside the course's ten columns
    // everything is blocked, and where no batch lies everything is free.
    Cell CellAt(float x, float z) const;
    // Charts the way on through the batch cells from the row of `z` to `reach` rows further:
    // for every cell, the fewest sideways steps (one column per row, or along the row itself
    // where a wall ahead leaves no diagonal way) it takes from there to get through, passable
    // cells counting a little, blocked ones barring the way. Charting the same rows again
    // before a batch is laid keeps the chart as it stands.
    void Chart(float z, int reach);
    // What the chart holds for a cell with no way on.
    static constexpr float kNoWay = 1000.0f;
    // Where the charted way from `column` in the row under z leads: its column `ahead` rows
    // on, or at the first row on the way that holds a blocked cell (the gap to make for), and
    // the rows to there.
    struct Waypoint {
        int column;
        int rows;
    };
    Waypoint WaypointAhead(float z, int column, int ahead) const;
    // Whether a ball of `radius` at (x, z) meets a blocked cell.
    bool BlockedHit(float x, float z, float radius) const;
    // Whether a ball of `radius` at (x, z) meets a moving obstacle `seconds` from now.
    bool MovingHit(float x, float z, float radius, float seconds) const;

  private:
    struct Box {
        Vec3 centre;
        Vec3 halfSize;
        Vec3 velocity;
    };
    struct Seen {
        const void* key;
        Vec3 centre;
    };
    // Notes where `key` stands now; its velocity since the last look (none for one seen for
    // the first time, or a pooled copy put somewhere new).
    Vec3 See(const void* key, Vec3 centre, float seconds);
    // Whether an obstacle of that velocity stands: the bot leaves it to the batch cells.
    static bool Standing(Vec3 velocity);
    // The batch cells of course row `row` (one character per column), or nullptr where no
    // batch lies; and what one column of them is (free where there is none).
    const std::string* RowAt(int row) const;
    static Cell CellIn(const std::string* cells, int column);
    // Where `key` stood at the last look, or nullptr.
    const Vec3* LastCentreOf(const void* key) const;

    const CourseRecorder& course_;
    std::vector<Box> boxes_;
    int chartRow_ = 0;              // the course row of the chart's first row
    int chartReach_ = 0;            // its rows; none until the first chart
    std::size_t chartBatches_ = 0;  // the batches laid when it was charted
    std::vector<float> chart_;      // row by row, ten columns each
    std::vector<int> next_;         // for each cell, the column the way on takes in the next row
    // Where each obstacle stood at the last look, sorted by key, to measure its velocity; this
    // look's, gathered beside it and swapped in.
    std::vector<Seen> lastCentres_;
    std::vector<Seen> centres_;
};

}  // namespace Halbrook::App
