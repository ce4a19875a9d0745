// Every obstacle batch the game lays leaves a way through: 10,000 batches laid by the gameplay
// scene's own generator, in every score zone, each searched over its blocked cells and over
// the timing of its trains (whatever the phase of each train when the skater comes), with the
// time the crusher leaves at that zone's speed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/bot/route_search.h"
#include "app/course_recorder.h"
#include "flow/crusher.h"
#include "flow/injector.h"
#include "obstacles/train_behaviour.h"
#include "platform/audio/recording_audio.h"
#include "platform/content/component_registry.h"
#include "platform/physics/collider.h"
#include "platform/prefs/memory_prefs.h"
#include "platform/remote/memory_remote_settings.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "procgen/elements/i_spawnable.h"
#include "procgen/mappers/node_map.h"
#include "procgen/poolers/i_pooling.h"
#include "procgen/proc_events.h"
#include "procgen/proc_gen_injector.h"
#include "scenes/game_scenes.h"
#include "score/score_calculator.h"

namespace Halbrook::App {
namespace {

using ProcGen::Elements::Obstacle::TrainBehaviour;

constexpr int kBatches = 10000;
// A score in each of the difficulty curve's five zones.
constexpr float kZoneScores[] = {100.0f, 300.0f, 700.0f, 1500.0f, 2500.0f};
// The skater is this far ahead of the crusher when it enters a batch.
constexpr float kLead = 10.0f;
// The phases, as shares of a train's cycle, at which the skater may find it.
constexpr float kPhases[] = {0.0f, 0.25f, 0.5f, 0.75f};

// A train's track rows and where its cars stand across them over time: it runs from its
// authored end to the mirror image across its track's middle, stands, runs back and stands.
struct TrainTiming {
    int firstRow;
    int lastRow;
    float from;  // the cars' x extent at the authored end
    float to;
    float travel;  // from one end to the other, metres
    float speed;
    float stand;

    RouteSearch::Sweep At(float phase) const {
        return {firstRow, lastRow, [timing = *this, phase](float seconds) {
                    const float leg = timing.travel / timing.speed;
                    const float cycle = 2.0f * (leg + timing.stand);
                    const float u = std::fmod(seconds + phase * cycle, cycle);
                    float shift = 0.0f;
                    if (u < leg) {
                        shift = timing.travel * u / leg;
                    } else if (u < leg + timing.stand) {
                        shift = timing.travel;
                    } else if (u < 2.0f * leg + timing.stand) {
                        shift = timing.travel * (1.0f - (u - leg - timing.stand) / leg);
                    }
                    const float sign = timing.travel >= 0.0f ? 1.0f : -1.0f;
                    return std::pair{timing.from + shift * sign, timing.to + shift * sign};
                }};
    }
};

struct Laid {
    std::vector<std::string> cells;
    std::vector<TrainTiming> trains;
    float score;
};

class CourseFairnessTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Scenes::RegisterScenes(engine, registry, {"fairness"});
        engine.LoadScene(Scenes::kGameplayScene);
        injector = engine.ActiveScene()->FindComponent<Flow::Injector>();
        ASSERT_NE(injector, nullptr);
        injector->wiring->procGenInjector->SetObstacleBatchObserver(
            [this](int startZ, const ProcGen::Mappers::NodeMap& map) { Note(startZ, map); });
    }

    void Note(int startZ, const ProcGen::Mappers::NodeMap& map) {
        recorder.Record(startZ, map);
        Laid laid{recorder.Batches().back().cells, {}, score};
        for (int row = 0; row < map.Height(); ++row) {
            for (int column = 0; column < map.Width(); ++column) {
                const ProcGen::Mappers::MapperNode& cell = map[row][column];
                if (!cell.IsObjectRoot()) continue;
                const auto* piece = dynamic_cast<const Component*>(cell.GetSpawnable());
                auto* train = piece->GetGameObject().GetComponentInChildren<TrainBehaviour>();
                if (train == nullptr) continue;
                const int length = static_cast<int>(cell.GetSpawnable()->GetConcreteDimensions().y);
                laid.trains.push_back(Timing(*train, row, row + length - 1));
            }
        }
        laid_.push_back(std::move(laid));
    }

    static TrainTiming Timing(const TrainBehaviour& behaviour, int firstRow, int lastRow) {
        float from = 1e9f;
        float to = -1e9f;
        for (BoxCollider* box : behaviour.train->GetComponentsInChildren<BoxCollider>()) {
            if (box->isTrigger) continue;
            const Transform& transform = box->GetGameObject().GetTransform();
            const float centre = transform.TransformPoint(box->center).x;
            const float half = box->size.x * std::fabs(transform.LossyScale().x) * 0.5f;
            from = std::min(from, centre - half);
            to = std::max(to, centre + half);
        }
        // Along the track's x, to the mirror image of the authored end.
        const float authored = behaviour.train->GetTransform().LocalPosition().x;
        return {firstRow,
                lastRow,
                from,
                to,
                -2.0f * authored,
                behaviour.trainSpeed,
                behaviour.trainStoppageTime};
    }

    MemoryPrefs prefs;
    MemoryRemoteSettings remote;
    RecordingAudio audio;
    Engine engine{EngineServices{&audio, &prefs, &remote}};
    ComponentRegistry registry = Scenes::MakeComponentRegistry();
    Flow::Injector* injector = nullptr;
    CourseRecorder recorder{engine};
    float score = 0.0f;
    std::vector<Laid> laid_;
};

TEST_F(CourseFairnessTest, EveryLaidBatchLeavesAWayThrough) {
    ProcGen::ProcEvents& events = *injector->wiring->procEvents;
    ProcGen::SpawnerData& obstacles = events.spawners.at(0);
    Score::ScoreCalculator& scoring = *injector->wiring->scoreCalculator;
    int laidWithTrains = 0;
    for (int batch = 0; batch < kBatches; ++batch) {
        score = kZoneScores[batch % 5];
        scoring.Reset();
        scoring.OnPositionChanged({0.0f, 0.0f, score});
        obstacles.TryToSpawn(obstacles.lastZGenerated);
        // Everything behind goes back to its pool for the next batch.
        for (ProcGen::Poolers::IPooling* pool : events.poolers)
            pool->TryDespawning({5.0f, 0.0f, static_cast<float>(obstacles.lastZGenerated) + 30.0f});
    }
    ASSERT_GE(laid_.size(), static_cast<std::size_t>(kBatches));
    for (std::size_t index = 0; index < laid_.size(); ++index) {
        const Laid& laid = laid_[index];
        const float crusherSpeed = injector->crusher->speedController.GetValue(laid.score);
        const float seconds = (static_cast<float>(laid.cells.size()) + kLead) / crusherSpeed;
        laidWithTrains += laid.trains.empty() ? 0 : 1;
        for (const float phase : kPhases) {
            std::vector<RouteSearch::Sweep> sweeps;
            for (const TrainTiming& train : laid.trains)
                sweeps.push_back(train.At(phase));
            std::string drawn;
            for (const std::string& row : laid.cells)
                drawn += row + "\n";
            ASSERT_TRUE(RouteSearch(laid.cells, sweeps).FindsRoute(seconds))
                << "batch " << index << " at score " << laid.score << ", trains at phase " << phase
                << ":\n"
                << drawn;
            if (laid.trains.empty()) break;
        }
    }
    // The search met trains, not only walls.
    EXPECT_GT(laidWithTrains, kBatches / 10);
}

}  // namespace
}  // namespace Halbrook::App
