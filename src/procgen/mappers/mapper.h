// The obstacle layout: pieces packed along the batch at random lateral offsets, each piece's
// whole grid matrix copied into the map and merged where matrices overlap. The spawn threshold
// `chanceToSpawn` only ever falls (per empty row) and carries over from batch to batch, so the
// start of a fresh mapper's first batch stays clear and later batches pack from their first row.
// With `longestOpenLane` set, a lane left open that long is overdue (OpenLanes): a piece drawn
// that cannot close it is drawn again (twice at most), and one that can is shifted over it,
// the offset drawn among those that close it.
#pragma once

#include <vector>

#include "procgen/mappers/i_mapping.h"
#include "procgen/mappers/open_lanes.h"

namespace Halbrook::ProcGen::Elements {
class GridMatrix;
class ISpawnable;
}  // namespace Halbrook::ProcGen::Elements

namespace Halbrook::ProcGen::Poolers {
class IRandomDraws;
}

namespace Halbrook::ProcGen::Mappers {

class Mapper : public IMapping {
  public:
    explicit Mapper(Poolers::IRandomDraws& random);
    Mapper(const Mapper&) = delete;
    Mapper& operator=(const Mapper&) = delete;

    // The threshold that the batch draw must exceed before a piece is placed at a row.
    float chanceToSpawn = 1.0f;
    float chanceDecrementPerSpawn = 0.5f;
    // The rows and columns that may receive cells; the layout opens the whole map each time.
    int minMapX = 0;
    int maxMapX = 9;
    int minMapY = 0;
    int maxMapY = 119;
    // Rows a lane may stay open (no blocked or blocked-at-times cell) before it is overdue and
    // the layout leans towards closing it; 0 leaves every piece and offset to the draw.
    int longestOpenLane = 0;
    // Rows the chain leaves between where a batch's last footprint ends and where the next
    // batch starts (its generation offset): open rows the lanes' runs carry on through.
    int rowsBetweenBatches = 0;

    void SetPooler(Poolers::IPooling& pooler) override;
    void SetSubMapper(IMapping& mapper) override;
    // Draws once for the batch, then per piece the pool's choice, orientation and offset.
    NodeMap GetNodeMap(int width, int height) override;
    NodeMap GetNodeMap(NodeMap map) override;
    NodeMap GetBlankMap(int width, int height) const;
    // Copies `spawnable`'s matrix with its root at row `startZ` and a random column (one that
    // closes an overdue lane, when there is one it can close), dropping what falls outside the
    // open rows and columns; returns the row after the matrix.
    int InsertToMatrix(NodeMap& nodeMatrix, Elements::ISpawnable& spawnable, int matrixWidth,
                       int startZ);

  protected:
    // The pool; throws when none was set.
    Poolers::IPooling& Pool() const;

    Poolers::IPooling* pooler = nullptr;
    // Run after the layout, in order.
    std::vector<IMapping*> subMappers;
    Poolers::IRandomDraws& random;

  private:
    // Lowers the threshold, not below 0: later rows become likelier to receive pieces.
    void IncreaseChance();

    // The column the matrix's root takes: one draw among every column it fits from, or among
    // those from which it closes the overdue lane.
    int DrawOffset(const Elements::GridMatrix& matrix, int room, int startZ);
    // While a lane is overdue, a piece drawn for row `z` that cannot close it from any column
    // or side goes back to its pool and another is drawn, up to kRedrawsForOverdueLane times:
    // the course leans towards what closes the lane without leaving the pools' weights.
    Elements::ISpawnable* LeanToOverdueLane(Elements::ISpawnable& drawn, int width, int rows,
                                            int z);
    static constexpr int kRedrawsForOverdueLane = 2;

    OpenLanes lanes;
    // The row where the last footprint laid in this batch ends.
    int footprintEnd = 0;
    std::vector<int> closingOffsets;
    float maxChanceToSpawn = 1.0f;
    float minChanceToSpawn = 0.2f;
};

}  // namespace Halbrook::ProcGen::Mappers
