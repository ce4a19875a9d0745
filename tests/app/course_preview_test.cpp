// The authored course, flown by the preview ghost over a few seeds to 3000 m: every piece of
// the catalogue comes up, no column stays untouched, every batch leaves a way through that
// joins the way through the batch before, and the moving obstacles are heard.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/course_preview.h"
#include "app/course_recorder.h"
#include "app/run_report.h"
#include "flow/game_manager.h"
#include "flow/injector.h"
#include "flow/player_elements.h"
#include "platform/audio/game_audio_events.h"
#include "platform/audio/recording_audio.h"
#include "platform/prefs/memory_prefs.h"
#include "platform/remote/memory_remote_settings.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/game_loop.h"
#include "player/physics_controller.h"
#include "scenes/game_scenes.h"

namespace Halbrook {
namespace {

using Batch = App::CourseRecorder::Batch;

constexpr float kPreviewMetres = 3000.0f;
constexpr int kColumns = 10;
// MergedCourse and the tests index cells by this count without looking at a batch's own size, so
// it must match the height the game lays.
constexpr int kBatchRows = 40;

// Holds its own values, not references into the run, because the engine and report of Fly are gone
// once it returns.
struct Flight {
    std::vector<Batch> course;
    std::vector<App::RunReport::Event> events;
    float finalZ = 0.0f;
    Flow::GameState state = Flow::GameState::Start;
};

// Plays one seed from scene load to the end of the loop. The services are local to the call, so no
// prefs or sounds carry over from one seed to the next.
Flight Fly(const std::string& seed) {
    RecordingAudio audio;
    MemoryPrefs prefs;
    MemoryRemoteSettings remote;
    const ComponentRegistry registry = Scenes::MakeComponentRegistry();
    // The engine is handed raw pointers to the three services. They are declared above it and so
    // destroyed after it; keep that order.
    Engine engine{EngineServices{&audio, &prefs, &remote}};
    App::RunReport report{engine, audio};
    App::CoursePreview preview(kPreviewMetres, 17.0f, 1.0f / 60.0f, {1080, 1920, {}});
    GameLoop loop{engine, preview};
    // Seeded before the scenes are registered and loaded, so that numbers drawn while loading
    // depend on the seed too.
    engine.GetRandom().InitState(Random::HashSeed(seed));
    Scenes::RegisterScenes(engine, registry, {seed});
    loop.LoadFirstScene(Scenes::kGameplayScene);
    EXPECT_TRUE(preview.HasRun());
    loop.Run();

    Flight flight;
    flight.course = report.Course().Batches();
    flight.events = report.Events();
    // The injector belongs to the active scene, so the position and state have to be read here,
    // while the engine still lives.
    auto& injector = *engine.ActiveScene()->FindComponent<Flow::Injector>();
    flight.finalZ =
        injector.playerElements->physicsController->playerTransform->GetTransform().Position().z;
    flight.state = injector.wiring->gameManager->gameState;
    return flight;
}

// The whole course as the rows stand in the world: a batch may start inside the rows the one
// before it left empty after its last piece, so where two batches cover a row the worse cell
// counts; rows that no batch covers are free.
std::vector<std::string> MergedCourse(const std::vector<Batch>& course, int& firstZ) {
    // The first batch sets the origin. The course must not be empty, and no later batch may start
    // at a smaller z, or the row index below would turn negative and wrap.
    firstZ = course.front().z;
    std::vector<std::string> rows;
    for (const Batch& batch : course) {
        // With a first batch at 85 and the next at 120, end is 120 - 85 + 40 = 75. Rows 35 to 39
        // are then covered by both batches.
        const auto end = static_cast<std::size_t>(batch.z - firstZ + kBatchRows);
        // Grows only, so rows already merged keep their cells and a gap between batches stays
        // free.
        if (rows.size() < end) rows.resize(end, std::string(kColumns, '.'));
        for (int z = 0; z < kBatchRows; ++z) {
            std::string& row = rows[static_cast<std::size_t>(batch.z - firstZ + z)];
            for (int x = 0; x < kColumns; ++x) {
                const char cell = batch.cells[static_cast<std::size_t>(z)][x];
                // 'B' replaces anything, 'P' only a free cell, and '.' nothing, so the result does
                // not depend on the order of the batches.
                if (cell == 'B' || (cell == 'P' && row[x] == '.')) row[x] = cell;
            }
        }
    }
    return rows;
}

// The flights are flown once and shared by the tests below, which only read them. A test that
// changed them would alter what later tests see.
class CoursePreviewTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        flights = new std::vector<Flight>();
        for (const char* seed : {"course-a", "course-b", "course-c"})
            flights->push_back(Fly(seed));
    }
    static void TearDownTestSuite() {
        delete flights;
        flights = nullptr;
    }
    static std::vector<Flight>* flights;
};

std::vector<Flight>* CoursePreviewTest::flights = nullptr;

TEST_F(CoursePreviewTest, TheGhostFliesThroughTheWholeStretchTouchingNothing) {
    for (const Flight& flight : *flights) {
        EXPECT_GT(flight.finalZ, kPreviewMetres);
        EXPECT_EQ(flight.state, Flow::GameState::Running) << "nothing stopped the ghost";
        for (const auto& event : flight.events)
            EXPECT_NE(event.kind, "log") << "frame " << event.frame << ": " << event.name;
        // An assertion rather than an expectation, because back() on an empty course is undefined.
        ASSERT_FALSE(flight.course.empty());
        // The end of the last batch counts, not its start: one at 2970 ends at 3010 and passes,
        // one at 2960 ends at exactly 3000 and fails.
        EXPECT_GT(flight.course.back().z + kBatchRows, kPreviewMetres);
    }
}

TEST_F(CoursePreviewTest, EveryPieceIsLaidAndEveryColumnIsTaken) {
    // Both collections gather over all the flights, so a piece or column that one seed misses may
    // come from another.
    std::set<std::string> laid;
    std::vector<bool> taken(kColumns, false);
    for (const Flight& flight : *flights) {
        for (const Batch& batch : flight.course) {
            for (const auto& piece : batch.pieces)
                laid.insert(piece.name);
            for (const std::string& row : batch.cells) {
                // Passable cells count as taken as well as blocked ones.
                for (int x = 0; x < kColumns; ++x)
                    taken[x] = taken[x] || row[x] != '.';
            }
        }
    }
    for (const char* name : {"smallWall", "medWall", "largeWall", "train2", "train4", "sand",
                             "conveyor", "cannon", "roboticArm", "armSolo", "barrage", "crossFire",
                             "doubleCannon", "sandTunnel", "sandyArm", "trainStation"}) {
        EXPECT_EQ(laid.count(name), 1u) << name << " never laid";
    }
    for (int x = 0; x < kColumns; ++x)
        EXPECT_TRUE(taken[x]) << "column " << x << " is never occupied";
}

TEST_F(CoursePreviewTest, EveryBatchLeavesAWayThroughJoinedToTheOneBefore) {
    for (const Flight& flight : *flights) {
        // The sizes are asserted before merging, since MergedCourse would read past the end of a
        // shorter batch or row.
        for (const Batch& batch : flight.course) {
            ASSERT_EQ(batch.cells.size(), static_cast<std::size_t>(kBatchRows));
            for (const std::string& row : batch.cells)
                ASSERT_EQ(row.size(), static_cast<std::size_t>(kColumns));
        }
        int firstZ = 0;
        const std::vector<std::string> rows = MergedCourse(flight.course, firstZ);
        // The columns reachable in the current row, moving forward and sideways over cells that
        // do not block; the free rows before the course open every column.
        std::vector<bool> reach(kColumns, true);
        // Reach carries over from row to row and across batch edges, so a gap in a batch helps
        // only if the way so far leads to it. From column 4 alone, a row with 'B' at 6 gives
        // columns 0 to 5; columns 7 to 9 stay shut until a later row opens them.
        for (std::size_t z = 0; z < rows.size(); ++z) {
            const std::string& cells = rows[z];
            for (int x = 0; x < kColumns; ++x)
                reach[x] = reach[x] && cells[x] != 'B';
            // Each step uses the neighbour just updated, so one pass to the right and one to the
            // left cover any sideways distance up to a block.
            for (int x = 1; x < kColumns; ++x)
                reach[x] = reach[x] || (reach[x - 1] && cells[x] != 'B');
            for (int x = kColumns - 2; x >= 0; --x)
                reach[x] = reach[x] || (reach[x + 1] && cells[x] != 'B');
            ASSERT_NE(std::find(reach.begin(), reach.end(), true), reach.end())
                << "no way on at z " << firstZ + static_cast<int>(z);
        }
    }
}

TEST_F(CoursePreviewTest, TrainsCannonsAndArmsAreHeard) {
    std::set<std::string> heard;
    for (const Flight& flight : *flights) {
        for (const auto& event : flight.events) {
            if (event.kind == "audio") heard.insert(event.name);
        }
    }
    for (const char* sound : Testing::kCourseHazardEvents)
        EXPECT_EQ(heard.count(sound), 1u) << sound;
}

}  // namespace
}  // namespace Halbrook
