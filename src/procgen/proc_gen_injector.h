// Builds the three generation chains from the catalogue: obstacles with their coins, paths and
// backdrops, each a spawner fed by a mapper fed by a weighted choice among one pool per
// template. Every pool is filled with copies here, and pools and chains are registered with the
// generation driver in the order that decides the order of generating and taking back.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/vec3.h"
#include "procgen/course_progress.h"
#include "procgen/poolers/course_random_draws.h"

class SpawnData;

namespace Halbrook::Score {
class ScoreCalculator;
}

namespace Halbrook::ProcGen {
class ProcEvents;
}

namespace Halbrook::ProcGen::Elements {
class ISpawnable;
}

namespace Halbrook::ProcGen::Mappers {
class IMapping;
class NodeMap;
}  // namespace Halbrook::ProcGen::Mappers

namespace Halbrook::ProcGen::Poolers {
class IPooling;
class PoolRandomizer;
}  // namespace Halbrook::ProcGen::Poolers

namespace Halbrook::ProcGen::Spawners {
class ISpawning;
class Spawner;
}  // namespace Halbrook::ProcGen::Spawners

namespace Halbrook::Flow {

class ProcGenInjector {
  public:
    // A piece copy on the course: the name of the template it was cloned from and where its
    // root stands.
    struct ActivePiece {
        std::string templateName;
        Vec3 position;
    };

    // Each chain draws from a stream of its own, started by SeedCourse.
    ProcGenInjector(SpawnData& spawnData, ProcGen::ProcEvents& procEvents,
                    Score::ScoreCalculator& scoreCalculator);
    ProcGenInjector(const ProcGenInjector&) = delete;
    ProcGenInjector& operator=(const ProcGenInjector&) = delete;
    ~ProcGenInjector();

    // Draws no random numbers. A pool without template stops the wiring with "Spawnable Model
    // missing!", leaving what was built before it registered.
    void BindAll();
    // Starts the course's streams again: from here on the chains lay the course of
    // `courseSeed`, whatever the player does.
    void SeedCourse(std::int32_t courseSeed);
    // Wires everything anew from the catalogue's current values. The old wiring is released:
    // its pools leave the driver and their copies the scene, so a rebuild costs no memory.
    void ResetObstacleBinds();

    // Each spawnable in turn becomes the pool's template: on a single pool the last one wins.
    void Bind(const std::vector<ProcGen::Elements::ISpawnable*>& spawnables,
              ProcGen::Poolers::IPooling& pooler);
    void Bind(ProcGen::Poolers::IPooling& pooler, ProcGen::Mappers::IMapping& mapper);

    // The piece copies standing on the course now, in the order they were created, for the
    // run report. Free and reserved copies are hidden, templates dormant: neither is listed.
    std::vector<ActivePiece> ActivePieces() const;

    using BatchObserver = std::function<void(int startZ, const ProcGen::Mappers::NodeMap& map)>;
    // Told of every obstacle batch laid from now on, by this wiring and every later one.
    void SetObstacleBatchObserver(BatchObserver observer);

  private:
    // A pool of `T` per template, each registered, filled and offered to `randomizer`; with a
    // `progress`, each template first gets it for its progressive weight to read.
    template <class T>
    void BuildPools(const std::vector<ProcGen::Elements::ISpawnable*>& templates, int poolSize,
                    ProcGen::Poolers::PoolRandomizer& randomizer,
                    const ProcGen::CourseProgress* progress);
    void RegisterChain(ProcGen::Poolers::IPooling& randomizer, ProcGen::Mappers::IMapping& mapper,
                       ProcGen::Spawners::ISpawning& spawner, int offset, int buffer,
                       bool initialArea);

    SpawnData& spawnData;
    ProcGen::ProcEvents& procEvents;
    Score::ScoreCalculator& scoreCalculator;
    // The obstacle chain's stream also serves its coins and the pieces' orientations.
    ProcGen::Poolers::CourseRandomDraws obstacleDraws{"obstacles"};
    ProcGen::Poolers::CourseRandomDraws pathDraws{"paths"};
    ProcGen::Poolers::CourseRandomDraws backdropDraws{"backdrops"};
    ProcGen::CourseProgress courseProgress;
    // The backdrops' own, so that the scenery follows the zones without touching the obstacles'.
    ProcGen::CourseProgress backdropProgress;

    // Everything the current wiring made.
    std::vector<std::unique_ptr<ProcGen::Poolers::IPooling>> pools;
    std::vector<std::unique_ptr<ProcGen::Mappers::IMapping>> mappers;
    std::vector<std::unique_ptr<ProcGen::Spawners::ISpawning>> spawners;
    BatchObserver obstacleBatchObserver;
    // The obstacle spawner of the latest wiring.
    ProcGen::Spawners::Spawner* obstacleSpawner = nullptr;
};

}  // namespace Halbrook::Flow
