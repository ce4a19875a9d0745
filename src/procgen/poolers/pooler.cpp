#include "procgen/poolers/pooler.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "procgen/elements/grid_data.h"

namespace Halbrook::ProcGen::Poolers {

using Elements::GridData;
using Elements::ISpawnable;

namespace {

// The y of the dimensions is the forward extent, and the bound is inclusive: a piece 3 rows long
// fits a maxHeight of 3.
bool Fits(const ISpawnable& spawnable, int maxHeight) {
    return spawnable.GetConcreteDimensions().y <= static_cast<float>(maxHeight);
}

bool IsFreeAndFits(const ISpawnable& spawnable, int maxHeight) {
    return spawnable.IsAvailableToSpawn() && Fits(spawnable, maxHeight);
}

// The copy's counterpart of `model`: the component at the same place on the cloned object.
GridData& CopyOf(const GridData& model, const GameObject& original, const GameObject& copy) {
    // The index found on the original is used on the clone, which relies on both holding their
    // components in the same order. Matching by address picks the right piece even when the object
    // carries several GridData components.
    const auto& components = original.Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (components[i].get() == &model) {
            if (auto* piece = dynamic_cast<GridData*>(copy.Components()[i].get())) return *piece;
            break;
        }
    }
    throw std::logic_error("Pooler: the copy of '" + original.Name() +
                           "' has no GridData where its template has one");
}

}  // namespace

void Pooler::SetSpawnable(ISpawnable* spawnable) {
    if (spawnable == nullptr) {
        spawnableModel = nullptr;
        return;
    }
    // The cast is checked before the field is assigned, so a refused template leaves the previous
    // one in place.
    auto* model = dynamic_cast<GridData*>(spawnable);
    if (model == nullptr) {
        throw std::invalid_argument("Pooler: a pool's template must be a GridData piece");
    }
    spawnableModel = model;
}

ISpawnable* Pooler::GetSpawnable(int maxHeight) {
    for (std::size_t index = 0; index < spawnables.size(); ++index) {
        ISpawnable* spawnable = spawnables[index];
        if (IsFreeAndFits(*spawnable, maxHeight)) {
            spawnable->ReserveForSpawning();
            // The search keeps handedOut ascending: with 0 and 2 listed, index 1 goes between
            // them. It also finds an index still listed because its copy freed itself and
            // TryDespawning has not dropped it yet; that entry is reused, so no copy is listed
            // twice.
            const auto at = std::lower_bound(handedOut.begin(), handedOut.end(), index);
            if (at == handedOut.end() || *at != index) handedOut.insert(at, index);
            return spawnable;
        }
    }
    return nullptr;
}

void Pooler::CreateSpawnables(int size) {
    // The copies replaced leave the scene: a rebuilt pool holds only its own.
    for (GameObject* copy : copies)
        copy->GetScene().Destroy(*copy);
    copies.clear();
    spawnables.clear();
    handedOut.clear();
    if (size <= 0) return;
    spawnables.reserve(static_cast<std::size_t>(size));
    handedOut.reserve(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i) {
        if (spawnableModel == nullptr || !spawnableModel->HasGameObject()) {
            throw std::runtime_error(modelMissingMessage);
        }
        const GameObject& original = spawnableModel->GetGameObject();
        GameObject& copy = original.GetScene().Instantiate(original);
        GridData& piece = CopyOf(*spawnableModel, original, copy);
        piece.Despawn();
        spawnables.push_back(&piece);
        copies.push_back(&copy);
    }
}

Elements::SpawnWeight Pooler::GetAvailableWeightSum(int maxHeight) {
    const int available = CurrentlyAvailable(maxHeight);
    // Nothing to choose from: the template's weight does not matter, and need not be readable.
    if (available == 0) return 0;
    if (spawnableModel == nullptr) {
        throw std::logic_error("Pooler: a pool with copies has no template to read a weight from");
    }
    return available * spawnableModel->GetWeight();
}

int Pooler::CurrentlyAvailable(int maxHeight) {
    int available = 0;
    for (const ISpawnable* spawnable : spawnables) {
        if (IsFreeAndFits(*spawnable, maxHeight)) ++available;
    }
    return available;
}

void Pooler::TryDespawning(Vec3 despawnReferentPosition) {
    std::erase_if(handedOut, [&](std::size_t index) {
        ISpawnable* spawnable = spawnables[index];
        // A copy that has already become free is only dropped from the list, without a second
        // Despawn.
        if (spawnable->IsAvailableToSpawn()) return true;
        // The position is the root cell's; the piece's far end lies its forward extent further.
        const float farEnd = spawnable->CurrentPosition().z + spawnable->GetConcreteDimensions().y;
        // With a distance of 10, a root at z = 20 and an extent of 5 put the far end at 25. A
        // position at z = 35 still keeps the piece; anything beyond 35 takes it back.
        if (despawnReferentPosition.z - farEnd <= DespawnDistanceFromPlayer) return false;
        spawnable->Despawn();
        return true;
    });
}

void Pooler::DespawnAll() {
    // Goes over all copies and not just handedOut, so the result does not depend on what that list
    // holds.
    for (ISpawnable* spawnable : spawnables) {
        spawnable->Despawn();
    }
    handedOut.clear();
}

}  // namespace Halbrook::ProcGen::Poolers
