// The catalogue of the course: the piece templates of every kind and the generation settings.
// The scene names the pieces (content/pieces/<name>.yaml); LoadTemplates turns the names into
// dormant templates of the scene before the chains are wired, and the matrices those pieces
// use live as long as the catalogue does.
//
//   - type: SpawnData
//     pickupPieces: [coin]          # the coin chain uses the last one
//     obstaclePieces: [small_wall, train_2]
//     pathPieces: [path]
//     backdropPieces: [backdrop]
//     obstaclePoolSize: 10
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/not_cloned.h"
#include "shared/difficulty_curve.h"

namespace Halbrook {
class ComponentRegistry;
}

namespace Halbrook::ProcGen::Elements {
class Backdrop;
class GridData;
class GridMatrixLibrary;
class ISpawnable;
class Path;
class Pickup;
}  // namespace Halbrook::ProcGen::Elements

class SpawnData : public Halbrook::ComponentOf<SpawnData> {
  public:
    static constexpr const char* kTypeName = "SpawnData";

    SpawnData();
    // Out of line, where the matrix library is complete (clang destroys members in a copy
    // that throws where the copy is defined).
    SpawnData(const SpawnData& other);
    ~SpawnData() override;

    // Piece names by kind, as the scene gives them.
    std::vector<std::string> pickupPieces;
    std::vector<std::string> obstaclePieces;
    std::vector<std::string> pathPieces;
    std::vector<std::string> backdropPieces;

    // The templates, in the order of the names; filled by LoadTemplates. A copy carries the
    // settings and the piece names; its templates are loaded anew.
    struct Templates {
        std::vector<Halbrook::ProcGen::Elements::Pickup*> pickups;
        std::vector<Halbrook::ProcGen::Elements::GridData*> obstacles;
        std::vector<Halbrook::ProcGen::Elements::Path*> paths;
        std::vector<Halbrook::ProcGen::Elements::Backdrop*> backdrops;
    };
    Halbrook::NotCloned<Templates> templates;

    int obstaclePoolSize = 10;
    int pickupPoolSize = 10;
    int pathPoolSize = 10;
    int backdropPoolSize = 10;
    int obstaclesGenerationOffset = 5;
    int obstaclesGenerationBuffer = 40;
    // Per score zone, rows a lane of the course may stay open before the obstacle layout leans
    // towards closing it (Mapper::longestOpenLane); 0: every piece and offset is left to the draw.
    Halbrook::Flow::DifficultyCurve longestOpenLane{{0, 1000}};
    float coinSpawnCriticalChance = 0.2f;
    float coinSpawnDangerousChance = 0.1f;
    float coinSpawnRiskyChance = 0.005f;
    int despawnDistanceFromPlayer = 20;

    // Loads every named piece as a dormant template of `scene`, once. A piece that cannot be
    // loaded, or that is not of its list's kind, throws ContentError naming the piece file and
    // the list; the templates loaded before it stay. A pool size outside 0 to kMaxPoolSize
    // (pool_size.h) throws std::invalid_argument naming the field, before anything loads; pools
    // that make more than kMaxScenePooledCopies copies in all throw it once the pieces are read.
    void LoadTemplates(const Halbrook::ComponentRegistry& registry, Halbrook::Scene& scene);
    // The copies the four pools make with their current sizes, each copy counting what its
    // cannons pool in turn: what kMaxScenePooledCopies bounds.
    long long PooledCopies() const;

    // New lists of the same templates in the same order; changing them leaves the catalogue
    // alone. Each throws std::logic_error when pieces are named but were never loaded.
    std::vector<Halbrook::ProcGen::Elements::ISpawnable*> Pickups() const;
    std::vector<Halbrook::ProcGen::Elements::ISpawnable*> Obstacles() const;
    std::vector<Halbrook::ProcGen::Elements::ISpawnable*> Paths() const;
    std::vector<Halbrook::ProcGen::Elements::ISpawnable*> Backdrops() const;

    void VisitFields(Halbrook::FieldVisitor& visitor) override;

  private:
    void CheckLoaded() const;

    struct Loading {
        // Made and destroyed where what it owns is complete, so a copy of the component made
        // anywhere needs no more than this header.
        Loading();
        ~Loading();
        bool templatesLoaded = false;
        // Owns the matrices of the loaded templates and of every copy made from them.
        std::unique_ptr<Halbrook::ProcGen::Elements::GridMatrixLibrary> matrices;
    };
    Halbrook::NotCloned<Loading> loading_;
};
