// The tutorial in a small gameplay scene of its own: the two animations, and the tutorial fed
// movement and tilt reports directly, with the stage kept in an in-memory store.
#include "flow/tutorial.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/audio/recording_audio.h"
#include "platform/core/log.h"
#include "platform/prefs/memory_prefs.h"
#include "platform/remote/memory_remote_settings.h"
#include "platform/runtime/engine.h"
#include "platform/ui/image.h"
#include "player/curve_data.h"

namespace Halbrook::Flow {
namespace {

// Counts how often its object appeared (its creation included): an animation that is shown and
// hidden again within one frame still counts.
class ShowCounter : public ComponentOf<ShowCounter> {
  public:
    static constexpr const char* kTypeName = "ShowCounter";
    // Activation during scene building counts too, so a test sets this back to 0 before the
    // stretch it wants to measure.
    int shown = 0;
    void OnEnable() override { ++shown; }
};

// Reports go straight to the tutorial's handlers between frames, so a test can tell what a report
// changes at once (the stored stage) from what waits for the next frame (which animation is
// visible).
class TutorialTest : public ::testing::Test {
  protected:
    // A quarter is exact in binary floating point, so frame times add up without rounding and a
    // limit is reached on a known frame.
    static constexpr float kFrame = 0.25f;
    // Four frames of kFrame, exactly.
    static constexpr float kMinTime = 1.0f;
    static constexpr const char* kKey = Tutorial::TutorialStateKey;

    void SetUp() override {
        // The log is static and shared by the tests, so errors left by an earlier one would fail
        // TearDown here.
        Log::Clear();
        // Build runs at each load of scene 1 and reassigns the object pointers, which is what lets
        // a test load twice and go on using them.
        engine.RegisterScene(1, [this](Scene& scene) { Build(scene); });
    }
    void TearDown() override { EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front(); }

    // Both animations start visible, so that the tutorial's choice is what the test sees.
    void Build(Scene& scene) {
        movement = &scene.CreateObject("MovementTutorialAnimation");
        movement->AddComponent<Image>();
        movementShown = movement->AddComponent<ShowCounter>();
        curve = &scene.CreateObject("CurveTutorialAnimation");
        curve->AddComponent<Image>();
        curveShown = curve->AddComponent<ShowCounter>();
        // The references are assigned after the component is added, so they are in place by the
        // first frame, which is when the tutorial needs them.
        tutorial = scene.CreateObject("Tutorial").AddComponent<Tutorial>();
        tutorial->MovementTutorialAnimation = movement;
        tutorial->CurveTutorialAnimation = curve;
        // Copied while the scene is built: a test that wants another minimum must change minTime
        // before Load().
        tutorial->minTimeToShowAnimation = minTime;
    }
    void Load() { engine.LoadScene(1); }
    void Frame() { engine.Frame(kFrame); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    void Move() { tutorial->OnPositionChanged({0.0f, 0.5f, 0.3f}); }
    void Tilt() { tutorial->OnCurveChanged(tilt); }
    // An empty result means the key is absent, which a plain GetInt could not tell from a stored
    // 0.
    std::optional<int> Stored() const {
        if (!prefs.HasKey(kKey)) return std::nullopt;
        return prefs.GetInt(kKey);
    }
    bool MovementUp() const { return movement->ActiveSelf(); }
    bool CurveUp() const { return curve->ActiveSelf(); }
    // A finished tutorial switches off its own object, so that object's active flag serves as the
    // sign that it still runs.
    bool TutorialRuns() const { return tutorial->GetGameObject().ActiveSelf(); }

    // The engine holds pointers to these three services. They are declared before it, so they
    // exist when it is built and outlive it on destruction.
    MemoryPrefs prefs;
    MemoryRemoteSettings remote;
    RecordingAudio audio;
    Engine engine{EngineServices{&audio, &prefs, &remote}};
    float minTime = kMinTime;
    CurveData tilt{{0.5f, 0.0f, 0.0f}, {0.5f, 0.0f, 0.0f}};

    GameObject* movement = nullptr;
    GameObject* curve = nullptr;
    ShowCounter* movementShown = nullptr;
    ShowCounter* curveShown = nullptr;
    Tutorial* tutorial = nullptr;
};

struct StoredStageCase {
    const char* name;
    std::optional<int> stored;
    // Not optional: after the first frame the key must exist in every case, so a fresh install has
    // to write its 0.
    int storedAfterStart;
    bool movementUp;
    bool curveUp;
    bool tutorialRuns;
};

class TutorialStageTest : public TutorialTest,
                          public ::testing::WithParamInterface<StoredStageCase> {};

// One frame is enough for the choice. With 1 stored, the movement animation is hidden, the curve
// animation stays and the store still holds 1; with 2 stored, both are hidden and the tutorial
// switches itself off.
TEST_P(TutorialStageTest, TheStoredStageDecidesWhatTheSceneStartsWith) {
    const StoredStageCase& c = GetParam();
    if (c.stored) prefs.SetInt(kKey, *c.stored);
    Load();
    Frame();
    EXPECT_EQ(Stored(), c.storedAfterStart);
    EXPECT_EQ(MovementUp(), c.movementUp);
    EXPECT_EQ(CurveUp(), c.curveUp);
    EXPECT_EQ(TutorialRuns(), c.tutorialRuns);
    EXPECT_EQ(tutorial->IsTutorialFinished(), c.storedAfterStart == 2);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, TutorialStageTest,
    ::testing::Values(
        StoredStageCase{"FreshInstall", std::nullopt, 0, true, false, true},
        StoredStageCase{"Movement", 0, 0, true, false, true},
        StoredStageCase{"Curve", 1, 1, false, true, true},
        StoredStageCase{"Finished", 2, 2, false, false, false},
        // A stage the game does not know shows nothing and leaves the animations as they are.
        StoredStageCase{"Unknown", 7, 7, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialTest, ANewPlayerSeesBothStagesEachForAtLeastTheMinimumTime) {
    Load();
    Frame();
    ASSERT_TRUE(MovementUp());
    ASSERT_FALSE(CurveUp());
    // Building the scene already counted one appearance for each animation. From zero, the final 0
    // and 1 mean that movement never came back and curve came up exactly once.
    movementShown->shown = curveShown->shown = 0;

    Move();
    EXPECT_EQ(Stored(), 1) << "a completed stage is stored at once";
    // The movement animation came up in frame 1 and stays through frame 3.
    Frames(2);
    EXPECT_TRUE(MovementUp());
    EXPECT_FALSE(CurveUp());
    Frame();
    EXPECT_FALSE(MovementUp());
    EXPECT_TRUE(CurveUp());

    // The curve animation came up in frame 4; tilts before frame 8 do not count.
    Frames(3);
    // Three frames after the curve animation came up only 0.75 of the required 1.0 has passed. The
    // early tilt is dropped and not remembered: the tutorial still runs after frame 8 and needs a
    // second tilt.
    Tilt();
    EXPECT_EQ(Stored(), 1);
    Frame();
    EXPECT_TRUE(TutorialRuns());
    Tilt();
    EXPECT_EQ(Stored(), 2);
    EXPECT_TRUE(tutorial->IsTutorialFinished());

    // The last stage is stored by the report itself, but hiding the animation and switching off
    // the tutorial take one more frame.
    Frame();
    EXPECT_FALSE(MovementUp());
    EXPECT_FALSE(CurveUp());
    EXPECT_FALSE(TutorialRuns());
    EXPECT_EQ(movementShown->shown, 0);
    EXPECT_EQ(curveShown->shown, 1);
}

TEST_F(TutorialTest, EachStageHearsOnlyItsOwnControl) {
    Load();
    // Five frames make 1.25, past the minimum of 1.0, so the tilt is ignored because of the stage
    // and not because it came too soon.
    Frames(5);
    Tilt();
    EXPECT_EQ(Stored(), 0) << "a tilt during the movement stage";
    EXPECT_TRUE(MovementUp());

    Move();
    Frames(5);
    ASSERT_TRUE(CurveUp());
    Move();
    EXPECT_EQ(Stored(), 1) << "a movement during the curve stage";
    Frame();
    EXPECT_TRUE(CurveUp());
    EXPECT_FALSE(MovementUp());
}

TEST_F(TutorialTest, ALateFirstMoveAndATiltBeforeTheNextFrameSkipTheCurveAnimation) {
    Load();
    // Four frames use up the minimum time, so the move and the tilt both count before another
    // frame runs and the stage goes from 0 to 2 in one gap.
    Frames(4);
    ASSERT_TRUE(MovementUp());
    curveShown->shown = 0;
    Move();
    Tilt();
    EXPECT_EQ(Stored(), 2);
    Frame();
    EXPECT_FALSE(MovementUp());
    EXPECT_FALSE(TutorialRuns());
    EXPECT_EQ(curveShown->shown, 0) << "the curve animation was never shown";
}

TEST_F(TutorialTest, WithNoMinimumTimeTheCurveAnimationFollowsTheFirstMoveAtOnce) {
    minTime = 0.0f;
    Load();
    Frame();
    Move();
    // Even with no minimum the report does not swap the animations; the next frame does.
    EXPECT_TRUE(MovementUp());
    Frame();
    EXPECT_TRUE(CurveUp());
    EXPECT_FALSE(MovementUp());
    Tilt();
    EXPECT_EQ(Stored(), 2);
    Frame();
    EXPECT_FALSE(CurveUp());
    EXPECT_FALSE(TutorialRuns());
}

TEST_F(TutorialTest, APlayerWhoLeavesAfterTheFirstStageResumesAtTheSecond) {
    Load();
    Frame();
    Move();
    // The second load builds a new scene with both animations visible again. Only the store
    // carries over, and it already holds 1 although the movement animation was up for a single
    // frame.
    Load();
    Frame();
    EXPECT_FALSE(MovementUp());
    EXPECT_TRUE(CurveUp());
    EXPECT_EQ(Stored(), 1);
}

TEST_F(TutorialTest, AResetFinishedTutorialStartsOverInTheNextScene) {
    prefs.SetInt(kKey, 2);
    Load();
    Frame();
    ASSERT_FALSE(TutorialRuns());

    // This writes 0 to the store and needs no scene, so a new load is what brings the tutorial
    // back.
    Tutorial::ResetTutorial(prefs);
    EXPECT_EQ(Stored(), 0);
    Load();
    Frame();
    EXPECT_TRUE(MovementUp());
    EXPECT_FALSE(CurveUp());
    EXPECT_TRUE(TutorialRuns());
}

TEST_F(TutorialTest, MissingAnimationsAreNamedInTheErrorLog) {
    Load();
    // Cleared after the scene is built but before its first frame, where the missing reference is
    // reported.
    tutorial->CurveTutorialAnimation = nullptr;
    Frame();
    ASSERT_EQ(Log::Errors().size(), 1u);
    EXPECT_NE(Log::Errors().front().find("Tutorial.CurveTutorialAnimation is not set"),
              std::string::npos)
        << Log::Errors().front();
    // The error was expected; left in the log it would fail TearDown.
    Log::Clear();
}

}  // namespace
}  // namespace Halbrook::Flow
