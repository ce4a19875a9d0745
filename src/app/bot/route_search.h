// Whether an obstacle batch leaves the skater a way through: a search over the batch's cells
// (one metre each; "B" blocked, anything else open) and over time, for the obstacles that
// sweep across rows (a train on its track). Each step of a tenth of a second the skater moves
// one cell forward, sideways or both, or waits where it is; it never cuts the corner of a
// blocked cell, and the crusher behind it allows only so many steps for the whole batch.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Halbrook::App {

class RouteSearch {
  public:
    static constexpr float kStepSeconds = 0.1f;

    // Rows `firstRow` to `lastRow` are shut, at the seconds given, across the stretch of x
    // (metres from the course's left edge) that `span` returns then.
    struct Sweep {
        int firstRow = 0;
        int lastRow = 0;
        std::function<std::pair<float, float>(float seconds)> span;
    };

    // `cells` is one string per row, row 0 first, every row as wide as the first.
    RouteSearch(std::vector<std::string> cells, std::vector<Sweep> sweeps);

    // Whether the skater, entering before row 0 in any column, gets past the last row within
    // `seconds`.
    bool FindsRoute(float seconds) const;

  private:
    // Whether the cell is open while the sweeps cover `spans` (one stretch of x each).
    bool Open(int row, int column, const std::vector<std::pair<float, float>>& spans) const;

    std::vector<std::string> cells_;
    std::vector<Sweep> sweeps_;
    int width_ = 0;
};

}  // namespace Halbrook::App
