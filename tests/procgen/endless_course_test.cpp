// The endless course in the gameplay scene as the game builds it: the player is
// flown down the course at the speeds a run reaches, and after every frame the
// course must reach far enough ahead, everything far behind must be back in its
// pool, and no pool may run dry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "flow/injector.h"
#include "flow/player_elements.h"
#include "platform/audio/recording_audio.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/prefs/memory_prefs.h"
#include "platform/remote/memory_remote_settings.h"
#include "platform/runtime/engine.h"
#include "player/dynamic_move_data.h"
#include "player/physics_controller.h"
#include "procgen/elements/backdrop.h"
#include "procgen/elements/path.h"
#include "procgen/elements/pickup.h"
#include "procgen/poolers/pooler.h"
#include "procgen/proc_events.h"
#include "scenes/game_scenes.h"
#include "score/score_calculator.h"
#include "shared/difficulty_curve.h"

namespace Halbrook::ProcGen {
namespace {

using Elements::Backdrop;
using Elements::GridData;
using Elements::Path;
using Elements::Pickup;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kObstacles = 0;
constexpr int kPaths = 1;
constexpr int kBackdrops = 2;
// Past the start of the last score zone, so that every zone's pieces come and go.
constexpr float kCourseEnd = 2300.0f;

struct Stretch {
    float from;
    float to;
};

// Whether the stretches together leave no gap between `from` and `to`.
bool Covers(std::vector<Stretch> stretches, float from, float to) {
    std::sort(stretches.begin(), stretches.end(),
              [](const Stretch& a, const Stretch& b) { return a.from < b.from; });
    float reached = from;
    for (const Stretch& stretch : stretches) {
        if (stretch.from > reached) break;
        reached = std::max(reached, stretch.to);
    }
    return reached >= to;
}

class EndlessCourseTest : public ::testing::TestWithParam<float> {
  protected:
    void SetUp() override {
        Log::Clear();
        Scenes::RegisterScenes(engine, registry, {"endless-course"});
        engine.LoadScene(Scenes::kGameplayScene);
        scene = engine.ActiveScene();
        injector = scene->FindComponent<Flow::Injector>();
        ASSERT_NE(injector, nullptr);
        body = injector->playerElements->physicsController->playerRigidBody;
        // Flown, not skated: nothing on the course may hold the player up.
        body->useGravity = false;
        body->GetGameObject().GetComponent<SphereCollider>()->SetEnabled(false);
    }

    void TearDown() override { EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front(); }

    ProcEvents& Events() const { return *injector->wiring->procEvents; }
    int LastZ(int chain) const { return Events().spawners.at(chain).lastZGenerated; }
    // Where the player stood at the last movement event.
    float PlayerZ() const { return injector->dMoveData->currentPosition.z; }

    std::vector<GridData*> Placed() const {
        std::vector<GridData*> placed;
        for (GridData* piece : scene->FindComponents<GridData>())
            if (piece->GetGameObject().ActiveInHierarchy()) placed.push_back(piece);
        return placed;
    }
    static bool IsObstacle(const GridData& piece) {
        return !dynamic_cast<const Path*>(&piece) && !dynamic_cast<const Backdrop*>(&piece) &&
               !dynamic_cast<const Pickup*>(&piece);
    }
    // The stretches of the placed pieces of type T, optionally only those rooted
    // in column x.
    template <class T>
    std::vector<Stretch> Stretches(float column = -1.0f) const {
        std::vector<Stretch> stretches;
        for (GridData* piece : Placed()) {
            if (!dynamic_cast<T*>(piece)) continue;
            const Vec3 at = piece->CurrentPosition();
            if (column >= 0.0f && at.x != column) continue;
            stretches.push_back({at.z, at.z + piece->GetConcreteDimensions().y});
        }
        return stretches;
    }

    MemoryPrefs prefs;
    MemoryRemoteSettings remote;
    RecordingAudio audio;
    Engine engine{EngineServices{&audio, &prefs, &remote}};
    ComponentRegistry registry = Scenes::MakeComponentRegistry();
    Scene* scene = nullptr;
    Flow::Injector* injector = nullptr;
    RigidBody* body = nullptr;
};

TEST_F(EndlessCourseTest, LevelStartLaysPathsAndBackdropsFromZeroAndHoldsObstaclesBack) {
    EXPECT_TRUE(Covers(Stretches<Path>(), 0.0f, 40.0f));
    EXPECT_TRUE(Covers(Stretches<Backdrop>(0.0f), 0.0f, 40.0f));
    EXPECT_EQ(LastZ(kObstacles), 20);
    for (GridData* piece : Placed())
        EXPECT_FALSE(IsObstacle(*piece)) << piece->GetGameObject().Name();
}

TEST_P(EndlessCourseTest, KeepsTheCourseAheadFreesWhatIsBehindAndNeverRunsDry) {
    const float speed = GetParam();
    bool firstEvent = true;
    int obstaclesEnd = LastZ(kObstacles);
    int frames = 0;
    while (PlayerZ() < kCourseEnd) {
        ASSERT_LT(++frames, 100000) << "the player stopped at z " << PlayerZ();
        body->SetVelocity({0.0f, 0.0f, speed});
        engine.Frame(kFrame);
        const float z = PlayerZ();
        if (z == 0.0f) continue;
        const int wholeZ = static_cast<int>(z);
        const std::string where = "with the player at z " + std::to_string(z);

        if (firstEvent) {
            // The first obstacle batch starts 5 rows after the 20 m held back at
            // level start.
            EXPECT_GE(LastZ(kObstacles), 25) << where;
            firstEvent = false;
        }
        ASSERT_GE(LastZ(kPaths), wholeZ + 50) << where;
        ASSERT_GE(LastZ(kBackdrops), wholeZ + 50) << where;
        // Obstacles weigh 0 until the score reaches 1, so the first batches come
        // out empty and the chain catches up by its offset per event; it must never
        // fall behind standing.
        if (LastZ(kObstacles) < wholeZ + 40) {
            ASSERT_GT(LastZ(kObstacles), obstaclesEnd) << where;
        }
        obstaclesEnd = LastZ(kObstacles);
        // The chains count whole metres: the course reaches 50 m beyond the
        // player's metre.
        const float ahead = static_cast<float>(wholeZ + 50);
        ASSERT_TRUE(Covers(Stretches<Path>(), z, ahead)) << where;
        ASSERT_TRUE(Covers(Stretches<Backdrop>(0.0f), z, ahead)) << where << ", left edge";
        // The mirrored backdrop of each pair stands a row further on: the right
        // edge from z 1.
        ASSERT_TRUE(Covers(Stretches<Backdrop>(9.0f), std::max(z, 1.0f), ahead))
            << where << ", right edge";

        for (GridData* piece : Placed()) {
            const float farEnd = piece->CurrentPosition().z + piece->GetConcreteDimensions().y;
            ASSERT_LE(z - farEnd, 20.0f)
                << piece->GetGameObject().Name() << " ending at " << farEnd << " " << where;
            if (IsObstacle(*piece)) {
                ASSERT_GE(piece->CurrentPosition().z, 25.0f) << piece->GetGameObject().Name();
            }
        }
        for (Poolers::IPooling* pool : Events().poolers) {
            auto& pooler = dynamic_cast<Poolers::Pooler&>(*pool);
            ASSERT_GT(pooler.CurrentlyAvailable(40), 0)
                << "the pool of " << pooler.spawnableModel->GetGameObject().Name() << " ran dry "
                << where;
        }
    }
}

// The scenery beyond the walls is the zone's own: the backdrops standing in the first zone and
// in the last have no template in common, and the zones show at least three different sets.
TEST_F(EndlessCourseTest, TheSceneryChangesWithTheScoreZones) {
    const float metresPerPoint = 1.0f / injector->wiring->scoreCalculator->scorePerMeterMultiplier;
    const auto& zones = Flow::DifficultyCurve::zones;
    std::vector<std::set<std::string>> seen(zones.size());
    int frames = 0;
    while (PlayerZ() < kCourseEnd) {
        ASSERT_LT(++frames, 100000) << "the player stopped at z " << PlayerZ();
        body->SetVelocity({0.0f, 0.0f, 17.0f});
        engine.Frame(kFrame);
        for (GridData* piece : Placed()) {
            if (!dynamic_cast<Backdrop*>(piece)) continue;
            // The zone of the piece's middle.
            const float at = (piece->CurrentPosition().z + 10.0f) / metresPerPoint;
            std::size_t zone = 0;
            while (zone + 1 < zones.size() && at > static_cast<float>(zones[zone + 1]))
                ++zone;
            seen[zone].insert(piece->GetGameObject().Name());
        }
    }
    for (const auto& names : seen)
        ASSERT_FALSE(names.empty()) << "a zone without scenery";
    for (const std::string& name : seen.front())
        EXPECT_EQ(seen.back().count(name), 0u) << name << " stands in the first zone and the last";
    EXPECT_GE(std::set<std::set<std::string>>(seen.begin(), seen.end()).size(), 3u);
}

// From a steady skate to about the most that flings give against the player's
// drag.
INSTANTIATE_TEST_SUITE_P(TunedSpeeds, EndlessCourseTest, ::testing::Values(5.0f, 10.0f, 17.0f),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param)) +
                                    "MetresPerSecond";
                         });

}  // namespace
}  // namespace Halbrook::ProcGen
