// Places path segments; their batch ends at the far end of the last segment.
#pragma once

#include "procgen/spawners/spawner.h"

namespace Halbrook::ProcGen::Spawners {

class PathSpawner : public Spawner {};

}  // namespace Halbrook::ProcGen::Spawners
