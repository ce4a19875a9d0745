#include "procgen/proc_gen_injector.h"

#include <utility>

#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "procgen/elements/grid_data.h"
#include "procgen/mappers/backdrop_mapper.h"
#include "procgen/mappers/coin_mapper.h"
#include "procgen/mappers/obs_mapper.h"
#include "procgen/mappers/path_mapper.h"
#include "procgen/poolers/backdrop_pooler.h"
#include "procgen/poolers/coin_pooler.h"
#include "procgen/poolers/obs_pooler.h"
#include "procgen/poolers/path_pooler.h"
#include "procgen/poolers/pool_randomizer.h"
#include "procgen/proc_events.h"
#include "procgen/spawn_data.h"
#include "procgen/spawner_data.h"
#include "procgen/spawners/backdrop_spawner.h"
#include "procgen/spawners/obs_spawner.h"
#include "procgen/spawners/path_spawner.h"

namespace Halbrook::Flow {

using ProcGen::Elements::ISpawnable;
using namespace ProcGen::Mappers;
using namespace ProcGen::Poolers;
using namespace ProcGen::Spawners;

namespace {

// Every chain lays batches of this many rows.
constexpr int kBatchHeight = 40;
// Paths and backdrops follow each other without a gap, at least this many metres ahead.
constexpr int kCourseBuffer = 50;

// Made and owned here before anyone else sees it, so that a wiring stopped by an error leaves
// nothing registered that is not owned.
template <class T, class Base, class... Args>
T& Keep(std::vector<std::unique_ptr<Base>>& owner, Args&&... args) {
    auto object = std::make_unique<T>(std::forward<Args>(args)...);
    // The reference is taken before the move. It stays valid while the vector grows, as only the
    // unique_ptr is relocated and not the object.
    T& kept = *object;
    owner.push_back(std::move(object));
    return kept;
}

}  // namespace

ProcGenInjector::ProcGenInjector(SpawnData& spawnData, ProcGen::ProcEvents& procEvents,
                                 Score::ScoreCalculator& scoreCalculator)
    : spawnData(spawnData),
      procEvents(procEvents),
      scoreCalculator(scoreCalculator),
      courseProgress(scoreCalculator),
      backdropProgress(scoreCalculator, kBatchHeight / 2) {}

ProcGenInjector::~ProcGenInjector() = default;

void ProcGenInjector::BindAll() {
    auto& coinPool = Keep<CoinPooler>(pools);
    coinPool.DespawnDistanceFromPlayer = static_cast<float>(spawnData.despawnDistanceFromPlayer);
    procEvents.AddPoolingListener(coinPool);
    auto& coinMapper = Keep<CoinMapper>(mappers, obstacleDraws);
    coinMapper.SetChances(spawnData.coinSpawnRiskyChance, spawnData.coinSpawnDangerousChance,
                          spawnData.coinSpawnCriticalChance);

    auto& obstacleRandomizer = Keep<PoolRandomizer>(pools, obstacleDraws);
    BuildPools<ObsPooler>(spawnData.Obstacles(), spawnData.obstaclePoolSize, obstacleRandomizer,
                          &courseProgress);
    auto& obstacleMapper = Keep<ObsMapper>(mappers, obstacleDraws);
    obstacleMapper.openLaneCurve = &spawnData.longestOpenLane;
    obstacleMapper.courseProgress = &courseProgress;
    obstacleMapper.rowsBetweenBatches = spawnData.obstaclesGenerationOffset;
    auto& obstacleSpawner = Keep<ObsSpawner>(spawners);
    obstacleSpawner.onBatchLaid = obstacleBatchObserver;
    obstacleSpawner.courseProgress = &courseProgress;
    this->obstacleSpawner = &obstacleSpawner;

    auto& pathRandomizer = Keep<PoolRandomizer>(pools, pathDraws);
    BuildPools<PathPooler>(spawnData.Paths(), spawnData.pathPoolSize, pathRandomizer, nullptr);
    auto& pathMapper = Keep<PathMapper>(mappers, pathDraws);
    auto& pathSpawner = Keep<PathSpawner>(spawners);

    auto& backdropRandomizer = Keep<PoolRandomizer>(pools, backdropDraws);
    BuildPools<BackdropPooler>(spawnData.Backdrops(), spawnData.backdropPoolSize,
                               backdropRandomizer, &backdropProgress);
    auto& backdropMapper = Keep<BackdropMapper>(mappers, backdropDraws);
    auto& backdropSpawner = Keep<BackdropSpawner>(spawners);
    backdropSpawner.courseProgress = &backdropProgress;

    obstacleMapper.SetSubMapper(coinMapper);
    Bind(spawnData.Pickups(), coinPool);
    Bind(coinPool, coinMapper);
    coinPool.CreateSpawnables(spawnData.pickupPoolSize);
    coinPool.SetScoreCalculator(scoreCalculator);

    RegisterChain(obstacleRandomizer, obstacleMapper, obstacleSpawner,
                  spawnData.obstaclesGenerationOffset, spawnData.obstaclesGenerationBuffer, false);
    RegisterChain(pathRandomizer, pathMapper, pathSpawner, 0, kCourseBuffer, true);
    RegisterChain(backdropRandomizer, backdropMapper, backdropSpawner, 0, kCourseBuffer, true);
}

void ProcGenInjector::SeedCourse(std::int32_t courseSeed) {
    obstacleDraws.Seed(courseSeed);
    pathDraws.Seed(courseSeed);
    backdropDraws.Seed(courseSeed);
}

void ProcGenInjector::ResetObstacleBinds() {
    procEvents.ClearSubs();
    procEvents.DespawnAll();
    procEvents.ClearPools();
    // The old wiring goes whole: its copies leave the scene, its chains are freed.
    for (const auto& pool : pools)
        pool->CreateSpawnables(0);
    obstacleSpawner = nullptr;
    spawners.clear();
    mappers.clear();
    pools.clear();
    BindAll();
}

void ProcGenInjector::Bind(const std::vector<ISpawnable*>& spawnables, IPooling& pooler) {
    for (ISpawnable* spawnable : spawnables)
        pooler.SetSpawnable(spawnable);
}

void ProcGenInjector::Bind(IPooling& pooler, IMapping& mapper) {
    mapper.SetPooler(pooler);
}

std::vector<ProcGenInjector::ActivePiece> ProcGenInjector::ActivePieces() const {
    std::vector<ActivePiece> pieces;
    // Only pooled copies are live pieces: templates are dormant and not among the components.
    for (auto* piece : spawnData.GetScene().FindComponents<ProcGen::Elements::GridData>()) {
        const GameObject& object = piece->GetGameObject();
        if (object.ActiveInHierarchy()) pieces.push_back({object.Name(), piece->CurrentPosition()});
    }
    return pieces;
}

void ProcGenInjector::SetObstacleBatchObserver(BatchObserver observer) {
    obstacleBatchObserver = std::move(observer);
    // Before the first BindAll there is no spawner yet, and the stored observer waits for it.
    if (obstacleSpawner != nullptr) obstacleSpawner->onBatchLaid = obstacleBatchObserver;
}

template <class T>
void ProcGenInjector::BuildPools(const std::vector<ISpawnable*>& templates, int poolSize,
                                 PoolRandomizer& randomizer,
                                 const ProcGen::CourseProgress* progress) {
    for (ISpawnable* model : templates) {
        if (progress != nullptr) model->Bind(*progress);
        auto& pool = Keep<T>(pools);
        pool.DespawnDistanceFromPlayer = static_cast<float>(spawnData.despawnDistanceFromPlayer);
        procEvents.AddPoolingListener(pool);
        pool.SetSpawnable(model);
        pool.CreateSpawnables(poolSize);
        randomizer.SetSubPooling(pool);
    }
}

void ProcGenInjector::RegisterChain(IPooling& randomizer, IMapping& mapper, ISpawning& spawner,
                                    int offset, int buffer, bool initialArea) {
    Bind(randomizer, mapper);
    spawner.SetMapper(mapper);
    procEvents.AddSpawningListener(ProcGen::SpawnerData(spawner, offset, buffer, kBatchHeight, 0),
                                   initialArea);
}

}  // namespace Halbrook::Flow
