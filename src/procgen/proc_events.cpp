#include "procgen/proc_events.h"

#include "player/events/move_events.h"
#include "procgen/poolers/i_pooling.h"

namespace Halbrook::ProcGen {
namespace {

// Whole metres toward zero: a player at -0.7 stands at 0.
int WholeMetres(float z) {
    return static_cast<int>(z);
}

}  // namespace

ProcEvents::ProcEvents(Player::Events::MoveEvents& moveEvents) {
    moveEvents.Subscribe(*this);
}

void ProcEvents::AddSpawningListener(SpawnerData spawnerData, bool addToInitialSpawners) {
    spawnerData.isInitialAreaSpawner = addToInitialSpawners;
    spawners.push_back(spawnerData);
}

void ProcEvents::AddPoolingListener(Poolers::IPooling& pooling) {
    // Only the address is kept, so the pool must outlive the last event or reset that reaches it.
    poolers.push_back(&pooling);
}

void ProcEvents::OnPositionChanged(Vec3 position) {
    if (!canStartListeningToEvents) return;
    const int z = WholeMetres(position.z);
    // New pieces go down before far ones are taken back: copies freed now serve the next event.
    for (SpawnerData& spawner : spawners)
        spawner.TryToSpawn(z);
    TryDespawning(position);
}

void ProcEvents::OnVelocityChanged(Vec3 /*velocity*/) {}

void ProcEvents::GenerateInitial(Vec3 position, int offsetPosition) {
    const int z = WholeMetres(position.z);
    for (SpawnerData& spawner : spawners) {
        if (spawner.isInitialAreaSpawner) {
            spawner.TryToSpawn(z);
        } else {
            // Nothing is laid yet: with `offsetPosition` 30 and a generation offset of 5, the
            // chain's first batch later starts at 35.
            spawner.lastZGenerated = offsetPosition;
        }
    }
    TryDespawning(position);
    canStartListeningToEvents = true;
}

void ProcEvents::ResetAll() {
    canStartListeningToEvents = false;
    for (SpawnerData& spawner : spawners)
        spawner.lastZGenerated = 0;
    DespawnAll();
}

void ProcEvents::DespawnAll() {
    for (Poolers::IPooling* pooler : poolers)
        pooler->DespawnAll();
}

void ProcEvents::ClearSubs() {
    spawners.clear();
}

void ProcEvents::ClearPools() {
    poolers.clear();
}

void ProcEvents::TryDespawning(Vec3 position) {
    for (Poolers::IPooling* pooler : poolers)
        pooler->TryDespawning(position);
}

}  // namespace Halbrook::ProcGen
