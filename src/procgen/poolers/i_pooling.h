// Where the mappers take their pieces from: a single template's pool or a weighted choice among
// pools. `maxHeight` is a number of grid rows; a piece fits when its concrete forward extent is
// at most that.
#pragma once

#include "platform/core/vec3.h"
#include "procgen/elements/i_spawnable.h"

namespace Halbrook::ProcGen::Poolers {

class IPooling {
  public:
    virtual ~IPooling() = default;

    virtual void SetSpawnable(Elements::ISpawnable* spawnable) = 0;
    // A free copy that fits, already reserved; nullptr when there is none.
    virtual Elements::ISpawnable* GetSpawnable(int maxHeight) = 0;
    virtual void CreateSpawnables(int size) = 0;
    // Free fitting copies times their templates' weights, in thousandths of a weight.
    virtual Elements::SpawnWeight GetAvailableWeightSum(int maxHeight) = 0;
    virtual int CurrentlyAvailable(int maxHeight) = 0;
    // Takes back the pieces whose far end lies far enough behind the given position.
    virtual void TryDespawning(Vec3 despawnReferentPosition) = 0;
    virtual void DespawnAll() = 0;
};

}  // namespace Halbrook::ProcGen::Poolers
