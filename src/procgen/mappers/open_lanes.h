// The obstacle layout's watch over the course's lanes: per column, the rows gone by since a cell
// that closes it (blocked, or blocked at times: a wall, a train's track, an arm's sweep, a
// cannon's row), carried from batch to batch. A lane open `longest` rows or more is overdue:
// the layout draws again a piece that cannot close it and shifts one that can over it
// (Mapper), so no column stays a safe place to sit for long, whatever the draws. Sand and belts
// slow or carry the skater but close nothing.
#pragma once

#include <vector>

namespace Halbrook::ProcGen::Elements {
class GridMatrix;
}

namespace Halbrook::ProcGen::Mappers {

class NodeMap;

class OpenLanes {
  public:
    // Starts over with `columns` lanes, none of them open yet, when the width changes.
    void Fit(int columns);
    // The lane open longest before batch row `z`, if that is `longest` rows or more; else -1.
    int Overdue(int z, int longest) const;
    // Into `offsets` (emptied first): the offsets from 0 to `room` at which `matrix`'s footprint,
    // rooted at batch row `z`, closes lane `lane`, and of those the ones that also close the
    // most other lanes open `nearlyDue` rows or more.
    void OffsetsClosing(const Elements::GridMatrix& matrix, int z, int lane, int room,
                        int nearlyDue, std::vector<int>& offsets) const;
    // Whether `matrix`'s footprint, on either side if it can be turned round, closes lane
    // `lane` from some column of a course `columns` wide.
    static bool CanClose(const Elements::GridMatrix& matrix, int lane, int columns);
    // Takes note of the cells that close a lane in rows `from` (inclusive) to `to` of `map`.
    void Note(const NodeMap& map, int from, int to);
    // The batch is laid; the next one starts at its row `nextStart` (beyond where its last
    // footprint ends), so the runs open there carry on into it.
    void EndBatch(int nextStart);

  private:
    // Per lane, the batch row of its last closing cell: negative when that was in an earlier
    // batch (-1 - the rows it has been open since).
    std::vector<int> lastClosed;
};

}  // namespace Halbrook::ProcGen::Mappers
