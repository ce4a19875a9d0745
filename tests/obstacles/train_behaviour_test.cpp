#include "obstacles/train_behaviour.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "obstacle_world.h"
#include "platform/core/quat.h"
#include "platform/render/particle_system.h"

namespace Halbrook {
namespace {

using ProcGen::Elements::Obstacle::TrainBehaviour;
using Strings = std::vector<std::string>;

struct TimedEvent {
    std::string name;
    float time;
};

// A train piece at z = 20 whose carriage runs at 4 m/s and stands 0.5 s at each end; the
// braking sparks sit on a pivot on the carriage.
class TrainTest : public Testing::ObstacleWorld {
  protected:
    static constexpr float kSpeed = 4.0f;
    static constexpr float kStoppage = 0.5f;
    // The distance covered in one frame: 4 * 0.02 = 0.08 m. It is the most by which the train may
    // overshoot an end.
    static constexpr float kStep = kSpeed * kFrame;

    // The piece sits at x = 0, so the authored world x is also the carriage's local x. The piece
    // is active from the start, but no frame runs until the fields are set. The braking distance
    // is left alone, so the 0.3 m expected below rests on the behaviour's own default.
    void MakeTrain(float authoredX) {
        piece = &Object("TrainPiece", {0, 0, 20});
        carriage = &Object("Carriage", {authoredX, 0, 20}, piece);
        pivot = &Object("Brakes", {authoredX, 0, 20}, carriage);
        sparks = Object("Sparks", {authoredX, 0, 20}, pivot).AddComponent<ParticleSystem>();
        sparks->emissionEnabled = false;
        auto* train = piece->AddComponent<TrainBehaviour>();
        train->train = carriage;
        train->trainSpeed = kSpeed;
        train->trainStoppageTime = kStoppage;
        train->trainBrakingVFX = sparks;
        train->traingBrakingVFXPivot = pivot;
        audio.SetObserver([this](const AudioCall& call) {
            if (call.kind != AudioCallKind::PostEvent) return;
            // The sound must come from the moving carriage, not from the piece that holds the
            // behaviour.
            EXPECT_EQ(call.source, carriage);
            events.push_back({call.name, Now()});
        });
    }
    float X() const { return carriage->GetTransform().LocalPosition().x; }
    // Runs frames until the named event has been posted `count` times in all (at most 10 s).
    void RunUntil(const std::string& name, int count) {
        for (int frame = 0; frame < 500 && Count(name) < count; ++frame)
            Frames(1);
        // A failed ASSERT leaves only this helper; the calling test is marked as failed but goes
        // on.
        ASSERT_EQ(Count(name), count) << name;
    }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count_if(events.begin(), events.end(),
                                              [&](const TimedEvent& e) { return e.name == name; }));
    }
    Strings Names() const {
        Strings names;
        for (const TimedEvent& event : events)
            names.push_back(event.name);
        return names;
    }

    GameObject* piece = nullptr;
    GameObject* carriage = nullptr;
    GameObject* pivot = nullptr;
    ParticleSystem* sparks = nullptr;
    std::vector<TimedEvent> events;
};

class TrainEndsTest : public TrainTest, public ::testing::WithParamInterface<float> {};

TEST_P(TrainEndsTest, ShuttlesBetweenItsAuthoredPositionAndItsMirrorImage) {
    const float authored = GetParam();
    MakeTrain(authored);
    float lowest = authored;
    float highest = authored;
    // Six seconds. A run of 4 m takes 1 s and a stand 0.5 s, so there is time for about four
    // rounds and more than the six events asked for below.
    for (int frame = 0; frame < 300; ++frame) {
        Frames(1);
        lowest = std::min(lowest, X());
        highest = std::max(highest, X());
    }
    // The train is never held at an end, so it may end a run up to one frame's travel beyond it.
    EXPECT_GE(lowest, -2.0f - kStep - 1e-4f);
    EXPECT_LE(lowest, -2.0f + 1e-4f);
    EXPECT_LE(highest, 2.0f + kStep + 1e-4f);
    EXPECT_GE(highest, 2.0f - 1e-4f);

    // Silent on its first run; then it stands kStoppage at every end.
    const Strings names = Names();
    ASSERT_GE(names.size(), 6u);
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(names[i], i % 2 == 0 ? "Stop_Train" : "Play_Train") << i;
    // The 4.0 is the track's length, from -2 to 2, so the first arrival is due after 1 s.
    EXPECT_NEAR(events[0].time, 4.0f / kSpeed, 3 * kFrame);
    // Steps by two to measure only from a stop to the departure after it. A last stop without a
    // departure is left out.
    for (std::size_t i = 0; i + 1 < events.size(); i += 2)
        EXPECT_NEAR(events[i + 1].time - events[i].time, kStoppage, 2 * kFrame) << i;
}

// Authored on either side of its parent, the train first runs to the other side.
INSTANTIATE_TEST_SUITE_P(AuthoredSides, TrainEndsTest, ::testing::Values(-2.0f, 2.0f));

// Stops of 0.5 s with a 0.25 s warning flashing 8 times a second: dark on the run and early in
// each stop, flashing (lit and dark by turns) just before it sets off, dark once it has.
TEST_F(TrainTest, TheDepartureLightsFlashOnlyJustBeforeTheTrainSetsOff) {
    MakeTrain(-2.0f);
    GameObject& lights = Object("Lights", {-2, 1, 20}, carriage);
    lights.SetActive(false);
    auto* train = piece->GetComponent<TrainBehaviour>();
    train->departureLights = &lights;
    train->departureWarning = 0.25f;
    train->lightFlashRate = 8.0f;
    int litFrames = 0;
    int darkInWarning = 0;
    bool litOutsideWarning = false;
    while (Count("Play_Train") < 2 && Now() < 10.0f) {
        const int stops = Count("Stop_Train");
        const bool stopped = stops > Count("Play_Train");
        const float sinceStop = stopped ? Now() - events.back().time : 0.0f;
        Frames(1);
        const bool inWarning = stopped && sinceStop + kFrame >= kStoppage - 0.25f - 1e-4f &&
                               Count("Play_Train") < stops;
        if (lights.ActiveSelf()) {
            ++litFrames;
            litOutsideWarning = litOutsideWarning || !inWarning;
        } else if (inWarning) {
            ++darkInWarning;
        }
    }
    EXPECT_GT(litFrames, 0);
    EXPECT_GT(darkInWarning, 0) << "they flash, not glow";
    EXPECT_FALSE(litOutsideWarning);
}

// The heading is read from the change in x since the last frame, and only the end ahead counts: a
// train just leaving -2 is close to an end but must not spark. The frame that reaches an end still
// counts as running, so sparks are expected in it and go out once the train stands.
TEST_F(TrainTest, BrakesCloseToEachEndFacingTheWayItRuns) {
    MakeTrain(-2.0f);
    float previous = X();
    int brakingRight = 0;
    int brakingLeft = 0;
    for (int frame = 0; frame < 260; ++frame) {
        Frames(1);
        const float x = X();
        const float yaw = pivot->GetTransform().LocalRotation().Yaw();
        if (x > previous) {
            EXPECT_EQ(sparks->emissionEnabled, std::fabs(2.0f - x) < 0.3f) << x;
            if (sparks->emissionEnabled) {
                EXPECT_NEAR(yaw, 0.0f, 1e-3f);
            }
            brakingRight += sparks->emissionEnabled ? 1 : 0;
        } else if (x < previous) {
            EXPECT_EQ(sparks->emissionEnabled, std::fabs(-2.0f - x) < 0.3f) << x;
            if (sparks->emissionEnabled) {
                EXPECT_NEAR(yaw, 180.0f, 1e-3f);
            }
            brakingLeft += sparks->emissionEnabled ? 1 : 0;
        } else {
            EXPECT_FALSE(sparks->emissionEnabled) << "standing at " << x;
        }
        previous = x;
    }
    // At 0.08 m a frame, the positions 0.24, 0.16 and 0.08 m short of the end lie inside the band,
    // so even a single approach gives three.
    EXPECT_GE(brakingRight, 3);
    EXPECT_GE(brakingLeft, 3);
}

TEST_F(TrainTest, DespawnedWhileRunningItIsBackAtItsStartAndRunsOnAtOnceInSilence) {
    MakeTrain(-2.0f);
    Frames(20);
    // Twenty frames carry it 1.6 m to about -0.4, well clear of both ends.
    ASSERT_GT(X(), -1.0f);
    piece->SetActive(false);
    // Checked before any further frame, so the return to the start must be part of the
    // deactivation.
    EXPECT_FLOAT_EQ(X(), -2.0f);

    piece->SetActive(true);
    Frames(1);
    EXPECT_NEAR(X(), -2.0f + kStep, 1e-4f);
    EXPECT_TRUE(events.empty());
    RunUntil("Stop_Train", 1);
    EXPECT_GE(X(), 2.0f - 1e-4f);
}

TEST_F(TrainTest, DespawnedWhileBrakingItRunsItsNextRunWithoutSparks) {
    MakeTrain(-2.0f);
    for (int frame = 0; frame < 100 && !sparks->emissionEnabled; ++frame)
        Frames(1);
    ASSERT_TRUE(sparks->emissionEnabled);
    piece->SetActive(false);
    piece->SetActive(true);
    // Ten frames bring it only to about -1.2, far from the braking band, so sparks seen here could
    // only be left over from the run before.
    Frames(10);
    EXPECT_FALSE(sparks->emissionEnabled);
}

TEST_F(TrainTest, DespawnedWhileStandingAtTheFarEndItStopsAtItsStartAndSetsOffLater) {
    MakeTrain(-2.0f);
    RunUntil("Stop_Train", 1);
    // Uses up 0.1 s of the 0.5 s stand, which leaves a turn due in 0.4 s.
    Frames(5);
    piece->SetActive(false);
    EXPECT_FLOAT_EQ(X(), -2.0f);
    // Drops the stop at the far end, so the names checked below belong to the time after the
    // respawn.
    events.clear();

    piece->SetActive(true);
    Frames(1);
    EXPECT_EQ(Names(), Strings{"Stop_Train"});
    // The turn that was pending at the far end went with the despawn.
    Frames(20);
    // By now 21 frames, or 0.42 s, have passed since the respawn. A turn kept from the far end
    // would have come at 0.4 s, while the new stand lasts until about 0.5 s. Ten more frames go
    // past that.
    EXPECT_EQ(Names(), Strings{"Stop_Train"});
    EXPECT_FLOAT_EQ(X(), -2.0f);
    Frames(10);
    EXPECT_EQ(Names(), (Strings{"Stop_Train", "Play_Train"}));
    EXPECT_NEAR(events[1].time - events[0].time, kStoppage, 2 * kFrame);
    EXPECT_GT(X(), -2.0f);
}

TEST_F(TrainTest, ATrainWithoutATrackOnlyStopsAndSetsOff) {
    // The mirror image of 0 is 0, so both ends coincide and every run is over as soon as it
    // starts. The stand must still be kept between events.
    MakeTrain(0.0f);
    Frames(100);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    const Strings names = Names();
    ASSERT_GE(names.size(), 3u);
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(names[i], i % 2 == 0 ? "Stop_Train" : "Play_Train") << i;
}

}  // namespace
}  // namespace Halbrook
