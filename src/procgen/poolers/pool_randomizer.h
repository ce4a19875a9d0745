// A weighted choice among the pools of one kind of piece. A pool's share is its number of free
// fitting copies times its template's weight, so a template whose copies are all in use, or whose
// weight is 0, is never chosen. The pools behind a randomizer are filled and taken back on their
// own; the randomizer only chooses.
#pragma once

#include <vector>

#include "procgen/poolers/i_pooling.h"

namespace Halbrook::ProcGen::Poolers {

class IRandomDraws;
class Pooler;

class PoolRandomizer : public IPooling {
  public:
    explicit PoolRandomizer(IRandomDraws& random);
    PoolRandomizer(const PoolRandomizer&) = delete;
    PoolRandomizer& operator=(const PoolRandomizer&) = delete;

    void SetSubPooling(Pooler& pooler);

    Elements::ISpawnable* GetSpawnable(int maxHeight) override;
    // No draw when the total weight is 0; otherwise one draw below the total (in thousandths).
    Elements::ISpawnable* CalculateRandomSpawnable(int maxHeight);
    Elements::SpawnWeight GetAvailableWeightSum(int maxHeight) override;
    int CurrentlyAvailable(int maxHeight) override;

    // The pools are filled and taken back one by one, so these do nothing here.
    void SetSpawnable(Elements::ISpawnable* spawnable) override;
    void CreateSpawnables(int size) override;
    void TryDespawning(Vec3 despawnReferentPosition) override;
    void DespawnAll() override;

  private:
    IRandomDraws& random;
    std::vector<Pooler*> subPoolers;
    // Each pool's share for the request in progress, so that one choice scans each pool once.
    std::vector<Elements::SpawnWeight> shares;
};

}  // namespace Halbrook::ProcGen::Poolers
