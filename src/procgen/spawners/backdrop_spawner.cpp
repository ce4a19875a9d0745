/*
 * Takes one row off the base result, so a batch from 40 that reaches 80 reports 79.
 */
#include "procgen/spawners/backdrop_spawner.h"

namespace Halbrook::ProcGen::Spawners {

int BackdropSpawner::SpawnGrid(int startZ, int width, int length) {
    const int end = Spawner::SpawnGrid(startZ, width, length);
    return end == startZ ? startZ : end - 1;
}

}  // namespace Halbrook::ProcGen::Spawners
