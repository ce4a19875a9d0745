// The pool of one piece template. Every copy is cloned when the chains are wired, so placing and
// taking back pieces during a run only activates, moves and deactivates objects. The copies keep
// their creation order, which decides which free copy is handed out next. The pool keeps the
// copies it has handed out, in creation order, so taking back pieces looks at those alone.
#pragma once

#include <vector>

#include "procgen/poolers/i_pooling.h"

namespace Halbrook {
class GameObject;
}

namespace Halbrook::ProcGen::Elements {
class GridData;
}

namespace Halbrook::ProcGen::Poolers {

class Pooler : public IPooling {
  public:
    static constexpr const char* modelMissingMessage = "Spawnable Model missing!";

    Pooler() = default;
    Pooler(const Pooler&) = delete;
    Pooler& operator=(const Pooler&) = delete;

    // The template that is cloned; its weight is the one the weighted choice reads.
    Elements::GridData* spawnableModel = nullptr;
    // Metres a piece's far end must lie behind the player before it is taken back.
    float DespawnDistanceFromPlayer = 0.0f;

    // `spawnable` must be a GridData template (or nullptr, leaving the pool without one).
    void SetSpawnable(Elements::ISpawnable* spawnable) override;
    // The earliest free copy that fits, reserved for the caller.
    Elements::ISpawnable* GetSpawnable(int maxHeight) override;
    // Replaces the copies with `size` new free ones (the old ones are destroyed at the end of
    // the frame); throws "Spawnable Model missing!" without a template. A size of 0 or less
    // makes none.
    void CreateSpawnables(int size) override;
    // Free fitting copies times the template's current weight.
    Elements::SpawnWeight GetAvailableWeightSum(int maxHeight) override;
    int CurrentlyAvailable(int maxHeight) override;
    void TryDespawning(Vec3 despawnReferentPosition) override;
    // Frees every copy, placed or reserved.
    void DespawnAll() override;

  protected:
    std::vector<Elements::ISpawnable*> spawnables;

  private:
    // Indices into spawnables of the copies handed out and not yet taken back by the pool,
    // ascending. A copy that frees itself (a coin picked up) stays until the next look.
    std::vector<std::size_t> handedOut;
    // The cloned objects this pool made, destroyed when it makes new ones.
    std::vector<GameObject*> copies;
};

}  // namespace Halbrook::ProcGen::Poolers
