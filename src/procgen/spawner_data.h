// One generation chain's progress along the course: where its content ends and how far ahead
// of the player it must reach before the next batch is laid.
#pragma once

namespace Halbrook::ProcGen::Spawners {
class ISpawning;
}

namespace Halbrook::ProcGen {

class SpawnerData {
  public:
    // Every batch of every chain spans the course's ten one-metre columns.
    static constexpr int gridWidth = 10;

    // Note the order: the gap between batches comes before the distance kept ahead.
    SpawnerData(Spawners::ISpawning& spawner, int generationOffset, int generationBuffer,
                int batchHeight, int lastZ);

    Spawners::ISpawning* spawner;
    // World z (whole metres) at which this chain's content ends.
    int lastZGenerated;
    // Metres of content that must exist ahead of the player.
    int generationBuffer;
    // Rows left empty between the end of one batch and the start of the next.
    int generationOffset;
    int batchHeight;
    // Paths and backdrops lay a batch at level start; obstacles wait for the first movement.
    bool isInitialAreaSpawner = false;

    // Lays at most one batch, and only when the content ends less than the buffer ahead of
    // `ZPosition`; a fast player is caught up with over the following movement events.
    void TryToSpawn(int ZPosition);
};

}  // namespace Halbrook::ProcGen
