/*
 * Extends a chain by one batch when its end falls short of the buffer.
 */
#include "procgen/spawner_data.h"

#include "procgen/spawners/i_spawning.h"

namespace Halbrook::ProcGen {

SpawnerData::SpawnerData(Spawners::ISpawning& spawner, int generationOffset, int generationBuffer,
                         int batchHeight, int lastZ)
    : spawner(&spawner),
      lastZGenerated(lastZ),
      generationBuffer(generationBuffer),
      generationOffset(generationOffset),
      batchHeight(batchHeight) {}

void SpawnerData::TryToSpawn(int ZPosition) {
    // With an end of 45 and a buffer of 40, a player at 5 lays nothing (45 < 45 fails); at 6 a
    // batch starts at 45 plus the offset.
    if (lastZGenerated < ZPosition + generationBuffer) {
        lastZGenerated =
            spawner->SpawnGrid(lastZGenerated + generationOffset, gridWidth, batchHeight);
    }
}

}  // namespace Halbrook::ProcGen
