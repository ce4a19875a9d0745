#include "procgen/poolers/pool_randomizer.h"

#include "procgen/poolers/i_random_draws.h"
#include "procgen/poolers/pooler.h"

namespace Halbrook::ProcGen::Poolers {

PoolRandomizer::PoolRandomizer(IRandomDraws& random) : random(random) {}

void PoolRandomizer::SetSubPooling(Pooler& pooler) {
    subPoolers.push_back(&pooler);
    // Kept as long as subPoolers, because CalculateRandomSpawnable writes shares[i] for each pool
    // without growing the vector.
    shares.resize(subPoolers.size());
}

Elements::ISpawnable* PoolRandomizer::GetSpawnable(int maxHeight) {
    return CalculateRandomSpawnable(maxHeight);
}

Elements::ISpawnable* PoolRandomizer::CalculateRandomSpawnable(int maxHeight) {
    Elements::SpawnWeight total = 0;
    for (std::size_t i = 0; i < subPoolers.size(); ++i) {
        shares[i] = subPoolers[i]->GetAvailableWeightSum(maxHeight);
        total += shares[i];
    }
    if (total < 1) return nullptr;
    // Each pool owns the next `share` values of r, the earlier pools the lower ones.
    Elements::SpawnWeight r = random.Below(total);
    for (std::size_t i = 0; i < subPoolers.size(); ++i) {
        r -= shares[i];
        if (r < 0) return subPoolers[i]->GetSpawnable(maxHeight);
    }
    return nullptr;
}

Elements::SpawnWeight PoolRandomizer::GetAvailableWeightSum(int maxHeight) {
    Elements::SpawnWeight sum = 0;
    for (Pooler* pooler : subPoolers) {
        sum += pooler->GetAvailableWeightSum(maxHeight);
    }
    return sum;
}

int PoolRandomizer::CurrentlyAvailable(int maxHeight) {
    int sum = 0;
    for (Pooler* pooler : subPoolers) {
        sum += pooler->CurrentlyAvailable(maxHeight);
    }
    return sum;
}

void PoolRandomizer::SetSpawnable(Elements::ISpawnable* /*spawnable*/) {}

void PoolRandomizer::CreateSpawnables(int /*size*/) {}

void PoolRandomizer::TryDespawning(Vec3 /*despawnReferentPosition*/) {}

void PoolRandomizer::DespawnAll() {}

}  // namespace Halbrook::ProcGen::Poolers
