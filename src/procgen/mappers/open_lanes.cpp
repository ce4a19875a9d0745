#include "procgen/mappers/open_lanes.h"

#include <algorithm>

#include "procgen/elements/grid_matrix.h"
#include "procgen/mappers/node_map.h"

namespace Halbrook::ProcGen::Mappers {

namespace {

bool Closes(Elements::NodeOccupiedState state) {
    return state == Elements::NodeOccupiedState::Blocked ||
           state == Elements::NodeOccupiedState::BlockedAtTimes;
}

// Whether column `j` of the matrix holds a closing cell in the footprint's rows.
bool FootprintCloses(const Elements::GridMatrix& matrix, int j) {
    if (j < 0 || j >= matrix.width) return false;
    for (int i = matrix.objectRootZ; i < matrix.objectRootZ + matrix.concreteObjectHeight; ++i) {
        if (Closes(matrix.GetNode(i, j).occupiedState)) return true;
    }
    return false;
}

}  // namespace

void OpenLanes::Fit(int columns) {
    if (static_cast<int>(lastClosed.size()) != columns)
        lastClosed.assign(static_cast<std::size_t>(columns), -1);
}

int OpenLanes::Overdue(int z, int longest) const {
    int lane = -1;
    int open = longest - 1;
    for (std::size_t column = 0; column < lastClosed.size(); ++column) {
        const int rows = z - lastClosed[column] - 1;
        if (rows > open) {
            open = rows;
            lane = static_cast<int>(column);
        }
    }
    return lane;
}

void OpenLanes::OffsetsClosing(const Elements::GridMatrix& matrix, int z, int lane, int room,
                               int nearlyDue, std::vector<int>& offsets) const {
    const auto closes = [&](int j) { return FootprintCloses(matrix, j); };
    offsets.clear();
    int most = 0;
    for (int offset = 0; offset <= room; ++offset) {
        if (!closes(lane - offset + matrix.objectRootX)) continue;
        int due = 0;
        for (std::size_t column = 0; column < lastClosed.size(); ++column) {
            const bool open = z - lastClosed[column] - 1 >= nearlyDue;
            if (open && closes(static_cast<int>(column) - offset + matrix.objectRootX)) ++due;
        }
        if (due > most) {
            most = due;
            offsets.clear();
        }
        if (due == most) offsets.push_back(offset);
    }
}

bool OpenLanes::CanClose(const Elements::GridMatrix& matrix, int lane, int columns) {
    const int room = std::max(0, columns - matrix.concreteObjectWidth);
    const auto closesAt = [&](int column) {
        for (int offset = 0; offset <= room; ++offset) {
            if (FootprintCloses(matrix, column - offset + matrix.objectRootX)) return true;
        }
        return false;
    };
    // Turned round, the piece is the mirror image of itself about the course's middle.
    return closesAt(lane) || (matrix.isFlippableHorizontally && closesAt(columns - 1 - lane));
}

void OpenLanes::Note(const NodeMap& map, int from, int to) {
    Fit(map.Width());
    for (int z = from; z < to && z < map.Height(); ++z) {
        const auto row = map[z];
        for (std::size_t column = 0; column < lastClosed.size(); ++column) {
            if (Closes(row[column].GetGridNode().occupiedState)) lastClosed[column] = z;
        }
    }
}

void OpenLanes::EndBatch(int nextStart) {
    for (int& row : lastClosed)
        row -= nextStart;
}

}  // namespace Halbrook::ProcGen::Mappers
