// Places obstacles and the coins laid out among them.
#pragma once

#include "procgen/spawners/spawner.h"

namespace Halbrook::ProcGen::Spawners {

class ObsSpawner : public Spawner {};

}  // namespace Halbrook::ProcGen::Spawners
