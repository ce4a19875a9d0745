// Places backdrop pairs. The mirrored backdrop of each pair stands one row further on than its
// partner, so the batch is taken to end one row before the last backdrop's far end.
#pragma once

#include "procgen/spawners/spawner.h"

namespace Halbrook::ProcGen::Spawners {

class BackdropSpawner : public Spawner {
  public:
    // One less than the placed end. A batch that placed nothing ends at its start: stepping
    // back there would pull the chain's end behind content already laid on every try.
    int SpawnGrid(int startZ, int width, int length) override;
};

}  // namespace Halbrook::ProcGen::Spawners
