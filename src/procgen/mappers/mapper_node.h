// One cell of a batch laid out on paper: its own copy of a matrix cell (occupancy, merged risk
// and root flag), the piece whose root lies here and the pickup to be placed here. Merging works
// on these copies, so the authored matrices that many pieces share are never changed.
#pragma once

#include "procgen/elements/grid_node.h"

namespace Halbrook::ProcGen::Elements {
class ISpawnable;
}

namespace Halbrook::ProcGen::Mappers {

class MapperNode {
  public:
    static constexpr const char* overwriteSpawnableMessage = "Cannot overwrite spawnable!";
    // The blank cell: no occupancy, no risk, no piece. Blank maps are filled with it.
    static const MapperNode Empty;

    // Copies `gridNode`, root flag included; `spawnable` is the piece rooted here or nullptr.
    MapperNode(const Elements::GridNode& gridNode, Elements::ISpawnable* spawnable);

    void SetPickup(Elements::ISpawnable* pickupToPlace) { pickup = pickupToPlace; }
    Elements::ISpawnable* GetPickup() const { return pickup; }
    bool HasPickup() const { return pickup != nullptr; }
    const Elements::GridNode& GetGridNode() const { return node; }
    Elements::ISpawnable* GetSpawnable() const { return spawnable; }
    bool IsObjectRoot() const;

    // `newNode` laid over `oldNode`: an earlier root survives the later piece's cells (two roots
    // on one cell throw "Cannot overwrite spawnable!"), equal Risky or Dangerous risks add up to
    // the next level, other risks keep the higher one, and the later occupancy wins.
    static MapperNode OverwriteNode(const MapperNode& oldNode, MapperNode newNode);

  private:
    Elements::GridNode node;
    Elements::ISpawnable* spawnable;
    Elements::ISpawnable* pickup = nullptr;
};

}  // namespace Halbrook::ProcGen::Mappers
