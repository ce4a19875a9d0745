#include "app/bot/route_search.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace Halbrook::App {

RouteSearch::RouteSearch(std::vector<std::string> cells, std::vector<Sweep> sweeps)
    : cells_(std::move(cells)),
      sweeps_(std::move(sweeps)),
      width_(cells_.empty() ? 0 : static_cast<int>(cells_.front().size())) {}

bool RouteSearch::Open(int row, int column,
                       const std::vector<std::pair<float, float>>& spans) const {
    if (column < 0 || column >= width_) return false;
    // Before the batch and after it the course is open.
    if (row < 0 || row >= static_cast<int>(cells_.size())) return true;
    if (cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] == 'B') {
        return false;
    }
    for (std::size_t index = 0; index < sweeps_.size(); ++index) {
        const Sweep& sweep = sweeps_[index];
        if (row < sweep.firstRow || row > sweep.lastRow) continue;
        const auto [from, to] = spans[index];
        if (static_cast<float>(column) < to && static_cast<float>(column + 1) > from) return false;
    }
    return true;
}

bool RouteSearch::FindsRoute(float seconds) const {
    const int rows = static_cast<int>(cells_.size());
    const int steps = static_cast<int>(std::lround(seconds / kStepSeconds));
    // Which rows a sweep crosses: only there does the time a cell is reached matter. A cell
    // of any other row, once reached, can be waited in; it is expanded once, and again at
    // every step only when a swept row lies just ahead of it, to time the way in.
    std::vector<char> swept(static_cast<std::size_t>(rows + 1), 0);
    for (const Sweep& sweep : sweeps_) {
        for (int row = std::max(sweep.firstRow, 0); row <= std::min(sweep.lastRow, rows - 1); ++row)
            swept[static_cast<std::size_t>(row)] = 1;
    }
    const auto isSwept = [&](int row) {
        return row >= 0 && row < rows && swept[static_cast<std::size_t>(row)] != 0;
    };
    struct Place {
        int row;  // -1: before the batch
        int column;
    };
    std::vector<Place> reached;
    std::vector<Place> waiting;
    for (int column = 0; column < width_; ++column) {
        reached.push_back({-1, column});
        if (isSwept(0)) waiting.push_back({-1, column});
    }
    std::vector<int> seenAt(static_cast<std::size_t>((rows + 1) * width_), -1);
    std::vector<std::pair<float, float>> spans(sweeps_.size());
    std::vector<Place> next;
    for (int step = 1; step <= steps && !(reached.empty() && waiting.empty()); ++step) {
        next.clear();
        for (std::size_t index = 0; index < sweeps_.size(); ++index)
            spans[index] = sweeps_[index].span(static_cast<float>(step) * kStepSeconds);
        // By value: expanding a waiting cell may add to the waiting list it is read from.
        const auto expand = [&](const Place place) {
            for (int forward = 0; forward <= 1; ++forward) {
                for (int side = -1; side <= 1; ++side) {
                    const int row = place.row + forward;
                    const int column = place.column + side;
                    if (!Open(row, column, spans)) continue;
                    // A diagonal step needs both cells beside it open: no cutting corners.
                    if (forward != 0 && side != 0 &&
                        (!Open(row, place.column, spans) || !Open(place.row, column, spans))) {
                        continue;
                    }
                    if (row == rows) return true;
                    int& seen = seenAt[static_cast<std::size_t>((row + 1) * width_ + column)];
                    if (seen == step || (!isSwept(row) && seen >= 0)) continue;
                    if (!isSwept(row) && isSwept(row + 1)) waiting.push_back({row, column});
                    seen = step;
                    next.push_back({row, column});
                }
            }
            return false;
        };
        for (const Place& place : reached) {
            if (expand(place)) return true;
        }
        for (std::size_t index = 0; index < waiting.size(); ++index) {
            if (expand(waiting[index])) return true;
        }
        reached.swap(next);
    }
    return false;
}

}  // namespace Halbrook::App
