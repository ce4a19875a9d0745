#include "procgen/spawn_data.h"

#include <stdexcept>
#include <string_view>
#include <utility>

#include "platform/content/content_error.h"
#include "platform/content/content_path.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "procgen/elements/backdrop.h"
#include "procgen/elements/grid_data.h"
#include "procgen/elements/grid_matrix_library.h"
#include "procgen/elements/i_template_user.h"
#include "procgen/elements/path.h"
#include "procgen/elements/pickup.h"
#include "procgen/elements/piece_loader.h"
#include "procgen/elements/pool_size.h"

using Halbrook::ProcGen::Elements::Backdrop;
using Halbrook::ProcGen::Elements::GridData;
using Halbrook::ProcGen::Elements::GridMatrixLibrary;
using Halbrook::ProcGen::Elements::ISpawnable;
using Halbrook::ProcGen::Elements::Path;
using Halbrook::ProcGen::Elements::Pickup;
using Halbrook::ProcGen::Elements::PieceLoader;

namespace {

void VisitNames(Halbrook::FieldVisitor& visitor, std::string_view list,
                std::vector<std::string>& names) {
    // The visitor is told the present length and answers with the length to use, so the same loop
    // serves a visitor that fills the list and one that only reads it.
    names.resize(visitor.BeginList(list, names.size()));
    for (std::size_t i = 0; i < names.size(); ++i) {
        visitor.BeginItem(i);
        visitor.Field("", names[i]);
        visitor.EndItem();
    }
    visitor.EndList();
}

template <class T>
std::vector<ISpawnable*> AsSpawnables(const std::vector<T*>& templates) {
    // A vector of T* does not convert to a vector of ISpawnable*, so each pointer is converted on
    // its own while the range is copied.
    return {templates.begin(), templates.end()};
}

// Loads the named pieces and keeps the component of the list's kind from each root.
template <class T>
void LoadKind(const PieceLoader& loader, Halbrook::Scene& scene, const char* list,
              const std::vector<std::string>& names, std::vector<T*>& templates) {
    // LoadTemplates can run again after a throw; clearing keeps the pieces listed by the first try
    // from appearing twice.
    templates.clear();
    for (const std::string& name : names) {
        const auto file = PieceLoader::PiecePath(name);
        Halbrook::GameObject& root = loader.LoadPiece(scene, file);
        // The component is sought on the root alone, so a piece that carries it on a child object
        // is refused.
        T* piece = root.GetComponent<T>();
        if (piece == nullptr) {
            throw Halbrook::ContentError(file.string(), 0,
                                         "the piece '" + name + "' is listed in SpawnData." + list +
                                             " but its root carries no " + T::kTypeName);
        }
        // A name listed twice passes through LoadPiece twice and gives two entries, which
        // BuildPools turns into two pools.
        templates.push_back(piece);
    }
}

// The copies `poolSize` copies of each template make, with what each copy pools in turn.
template <class T>
long long CopiesOf(int poolSize, const std::vector<T*>& templates) {
    using Halbrook::ProcGen::Elements::ITemplateUser;
    long long copies = 0;
    for (const T* piece : templates) {
        long long perCopy = 1;
        for (const ITemplateUser* user :
             piece->GetGameObject().template GetComponentsInChildren<ITemplateUser>()) {
            perCopy += user->PooledCopies();
        }
        copies += poolSize * perCopy;
    }
    return copies;
}

}  // namespace

SpawnData::SpawnData() = default;
SpawnData::SpawnData(const SpawnData& other) = default;
SpawnData::~SpawnData() = default;

void SpawnData::LoadTemplates(const Halbrook::ComponentRegistry& registry, Halbrook::Scene& scene) {
    if (loading_->templatesLoaded) return;
    const std::pair<const char*, int> poolSizes[] = {{"obstaclePoolSize", obstaclePoolSize},
                                                     {"pickupPoolSize", pickupPoolSize},
                                                     {"pathPoolSize", pathPoolSize},
                                                     {"backdropPoolSize", backdropPoolSize}};
    for (const auto& [field, size] : poolSizes)
        Halbrook::ProcGen::Elements::CheckPoolSize(field, size);
    loading_->matrices = std::make_unique<GridMatrixLibrary>(Halbrook::ContentPath("grids"));
    const PieceLoader loader(registry, *loading_->matrices, scene.GetEngine().RemoteSettings());
    LoadKind(loader, scene, "pickupPieces", pickupPieces, templates->pickups);
    LoadKind(loader, scene, "obstaclePieces", obstaclePieces, templates->obstacles);
    LoadKind(loader, scene, "pathPieces", pathPieces, templates->paths);
    LoadKind(loader, scene, "backdropPieces", backdropPieces, templates->backdrops);
    const long long copies = PooledCopies();
    if (copies > Halbrook::ProcGen::Elements::kMaxScenePooledCopies) {
        throw std::invalid_argument(
            "the pools of the catalogue's pieces make " + std::to_string(copies) +
            " copies in all, their cannons' bullets included; a scene holds at most " +
            std::to_string(Halbrook::ProcGen::Elements::kMaxScenePooledCopies));
    }
    loading_->templatesLoaded = true;
}

long long SpawnData::PooledCopies() const {
    return CopiesOf(pickupPoolSize, templates->pickups) +
           CopiesOf(obstaclePoolSize, templates->obstacles) +
           CopiesOf(pathPoolSize, templates->paths) +
           CopiesOf(backdropPoolSize, templates->backdrops);
}

std::vector<ISpawnable*> SpawnData::Pickups() const {
    CheckLoaded();
    return AsSpawnables(templates->pickups);
}

std::vector<ISpawnable*> SpawnData::Obstacles() const {
    CheckLoaded();
    return AsSpawnables(templates->obstacles);
}

std::vector<ISpawnable*> SpawnData::Paths() const {
    CheckLoaded();
    return AsSpawnables(templates->paths);
}

std::vector<ISpawnable*> SpawnData::Backdrops() const {
    CheckLoaded();
    return AsSpawnables(templates->backdrops);
}

void SpawnData::CheckLoaded() const {
    // All four lists count, whichever getter asks: with only pathPieces named, Pickups() throws
    // too until loading is done. A catalogue without names passes and yields empty lists.
    const bool named = !pickupPieces.empty() || !obstaclePieces.empty() || !pathPieces.empty() ||
                       !backdropPieces.empty();
    if (named && !loading_->templatesLoaded) {
        throw std::logic_error(
            "SpawnData names pieces whose templates were never loaded (LoadTemplates)");
    }
}

void SpawnData::VisitFields(Halbrook::FieldVisitor& visitor) {
    VisitNames(visitor, "pickupPieces", pickupPieces);
    VisitNames(visitor, "obstaclePieces", obstaclePieces);
    VisitNames(visitor, "pathPieces", pathPieces);
    VisitNames(visitor, "backdropPieces", backdropPieces);
    visitor.Field("obstaclePoolSize", obstaclePoolSize, {0, 1000});
    visitor.Field("pickupPoolSize", pickupPoolSize, {0, 1000});
    visitor.Field("pathPoolSize", pathPoolSize, {0, 1000});
    visitor.Field("backdropPoolSize", backdropPoolSize, {0, 1000});
    visitor.Field("obstaclesGenerationOffset", obstaclesGenerationOffset, {0, 1000});
    visitor.Field("obstaclesGenerationBuffer", obstaclesGenerationBuffer, {1, 1000});
    visitor.Group("longestOpenLane", longestOpenLane);
    visitor.Field("coinSpawnCriticalChance", coinSpawnCriticalChance, {0, 1});
    visitor.Field("coinSpawnDangerousChance", coinSpawnDangerousChance, {0, 1});
    visitor.Field("coinSpawnRiskyChance", coinSpawnRiskyChance, {0, 1});
    visitor.Field("despawnDistanceFromPlayer", despawnDistanceFromPlayer, {0, 1000});
}

SpawnData::Loading::Loading() = default;
SpawnData::Loading::~Loading() = default;
