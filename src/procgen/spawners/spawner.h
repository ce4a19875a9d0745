// Places a batch: asks the mapper for the batch's node map, then puts every root's piece and
// every pickup at the world position of its cell, walking the map row by row.
#pragma once

#include <functional>

#include "procgen/spawners/i_spawning.h"

namespace Halbrook::ProcGen {
class CourseProgress;
}

namespace Halbrook::ProcGen::Mappers {
class NodeMap;
}

namespace Halbrook::ProcGen::Spawners {

class Spawner : public ISpawning {
  public:
    Spawner() = default;
    Spawner(const Spawner&) = delete;
    Spawner& operator=(const Spawner&) = delete;

    // A cell (row z, column x) of a batch starting at startZ stands at (x, 0, startZ + z).
    const float gridUnitToMeter = 1.0f;
    const float yHeight = 0.0f;

    void SetMapper(Mappers::IMapping& mapper) override;
    // The end is that of the last root met in row order: the far end of the last stacked path
    // or backdrop, or of the obstacle rooted furthest along. Without any root, startZ. Throws
    // when no mapper is set or the map is smaller than the batch asked for.
    int SpawnGrid(int startZ, int width, int length) override;

    // Told where each batch starts before its map is made, when set: the pieces' weights read it.
    CourseProgress* courseProgress = nullptr;

    // Told of every batch laid, after its pieces stand: the batch's first row and its map.
    std::function<void(int startZ, const Mappers::NodeMap& map)> onBatchLaid;

  protected:
    Mappers::IMapping* mapper = nullptr;
};

}  // namespace Halbrook::ProcGen::Spawners
