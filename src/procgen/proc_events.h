// The generation driver. It hears the player's position before any other movement listener,
// lets every chain lay its next batch when the player comes close to its end, and lets every
// pool take back what the player has left behind. A level start rewinds it and lays the
// initial stretch of course.
#pragma once

#include <vector>

#include "platform/core/vec3.h"
#include "player/events/i_move_listener.h"
#include "procgen/spawner_data.h"

namespace Halbrook::Player::Events {
class MoveEvents;
}

namespace Halbrook::ProcGen::Poolers {
class IPooling;
}

namespace Halbrook::ProcGen {

class ProcEvents : public Player::Events::IMoveListener {
  public:
    // Subscribes itself to the player's movement.
    explicit ProcEvents(Player::Events::MoveEvents& moveEvents);
    ProcEvents(const ProcEvents&) = delete;
    ProcEvents& operator=(const ProcEvents&) = delete;

    // Chains and pools in registration order, which is the order of generating and taking back.
    std::vector<SpawnerData> spawners;
    std::vector<Poolers::IPooling*> poolers;

    void AddSpawningListener(SpawnerData spawnerData, bool addToInitialSpawners);
    void AddPoolingListener(Poolers::IPooling& pooling);

    void OnPositionChanged(Vec3 position) override;
    void OnVelocityChanged(Vec3 velocity) override;

    // Lays the initial area around `position`; chains that wait for the player's first
    // movement are set to end at `offsetPosition` instead. Movement is acted upon from now on.
    void GenerateInitial(Vec3 position, int offsetPosition);
    // Movement is ignored until the next GenerateInitial; every chain back to 0, every copy freed.
    void ResetAll();
    void DespawnAll();
    // Drops the chains of the old wiring.
    void ClearSubs();
    // Drops the pools of the old wiring, which its owner releases.
    void ClearPools();

  private:
    void TryDespawning(Vec3 position);

    bool canStartListeningToEvents = false;
};

}  // namespace Halbrook::ProcGen
