// The gameplay scene's listeners as the composition root connects them, seen end to end: a swipe
// and a tilt go in as touches and accelerometer readings, and each listener's own effect is
// looked for on the scene (indicators, sparks, sounds, animator, tutorial stage, course, score).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "flow/crusher.h"
#include "flow/game_manager.h"
#include "flow/tutorial.h"
#include "platform/render/animator.h"
#include "platform/render/line_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "player/dynamic_move_data.h"
#include "player/physics_controller.h"
#include "presentation/animation_manager.h"
#include "presentation/arrow_ui.h"
#include "presentation/particles.h"
#include "presentation/stamina_ui.h"
#include "presentation/tilt_arrow_ui.h"
#include "presentation/touch_drag_ui.h"
#include "procgen/proc_events.h"
#include "scenes/gameplay_scene_rig.h"
#include "score/i_score_listener.h"
#include "score/score_calculator.h"

namespace Halbrook::Testing {
namespace {

using Names = std::vector<std::string>;
using Flow::TutorialState;

// A swipe up the middle of a 1080 x 1920 screen, released at frame 4.
constexpr const char* kSwipeStart = "0 touch began 540 500\n";
// Each Play call counts its frames from 0, so the three parts of the swipe all say frame 0 and are
// played one frame at a time, with checks in between.
constexpr const char* kSwipeHold = "0 touch moved 540 900\n";
constexpr const char* kSwipeRelease = "0 touch ended 540 1100\n";
constexpr const char* kSwipe =
    "0 touch began 540 500\n"
    "2 touch moved 540 900\n"
    "4 touch ended 540 1100\n";

// Where each of the course's chains ends, in registration order.
std::vector<int> ChainEnds(const ProcGen::ProcEvents& procEvents) {
    // Returns a copy, so a snapshot stays as it was while later frames extend the chains, and two
    // snapshots compare with ==.
    std::vector<int> ends;
    for (const ProcGen::SpawnerData& spawner : procEvents.spawners)
        ends.push_back(spawner.lastZGenerated);
    return ends;
}

// Hears the score beside the score label, and notes how far the course was laid each time.
class CourseSeenByScore : public Score::IScoreListener {
  public:
    explicit CourseSeenByScore(const ProcGen::ProcEvents& procEvents) : procEvents(procEvents) {}
    // The snapshot is taken inside the callback: it shows the course at the moment the score
    // changed, not at the end of the frame.
    void OnScoreChanged(float /*newScore*/) override { seen.push_back(ChainEnds(procEvents)); }

    const ProcGen::ProcEvents& procEvents;
    std::vector<std::vector<int>> seen;
};

// The accessors go through the injector on every call, so they work only once Start has loaded the
// scene.
class GameplayWiringTest : public GameplaySceneRig {
  protected:
    // Loads the scene, lets its first frame run every start-up step, and forgets what it did.
    void Start(const std::string& seed) {
        // The order matters: the first frame starts the music and may set triggers, so both
        // records are emptied after it. Preferences a test wants in force at start-up must be set
        // before this call.
        Load(seed);
        Wait(1);
        audio.Clear();
        Skater().ConsumeTriggers();
    }
    // An error logged at any point of a test fails it, even when its own checks pass.
    void TearDown() override { EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front(); }

    Animator& Skater() const { return *Player().animationManager->animator; }
    // Reading empties the animator's list, so each call gives only the triggers set since the last
    // one, and a test can compare against an exact list.
    Names Triggers() const {
        Names names;
        for (const Animator::Trigger& trigger : Skater().ConsumeTriggers())
            names.push_back(trigger.name);
        return names;
    }
    LineRenderer& FlingArrow() const { return *Player().arrowUI->lineRenderer; }
    Image& TouchStart() const { return *Player().touchDragUI->touchStart; }
    Image& TouchEnd() const { return *Player().touchDragUI->touchEnd; }
    Image& RightTiltArrow() const { return *Player().tiltArrowUI->rightArrow; }
    const DynamicMoveData& Movement() const { return *injector->dMoveData; }
    // No value means the stage was never stored, which a plain 0 could not tell from a stored
    // stage 0.
    std::optional<int> StoredTutorialStage() const {
        if (!prefs.HasKey(Flow::Tutorial::TutorialStateKey)) return std::nullopt;
        return prefs.GetInt(Flow::Tutorial::TutorialStateKey);
    }
};

TEST_F(GameplayWiringTest, ASwipeReachesEveryFlingListener) {
    Start("fling");
    ASSERT_FALSE(FlingArrow().IsVisible());
    ASSERT_FALSE(TouchStart().IsVisible());

    Play(kSwipeStart, 1);
    EXPECT_TRUE(FlingArrow().IsVisible());
    EXPECT_TRUE(TouchStart().IsVisible());
    EXPECT_TRUE(TouchEnd().IsVisible());
    EXPECT_EQ(TouchStart().ScreenPosition(), Vec2(540, 500));
    EXPECT_EQ(Triggers(), Names{"Anim_FlingStarted"});

    Play(kSwipeHold, 1);
    // Well within a full bar's reach, the end marker sits under the finger.
    EXPECT_EQ(TouchEnd().ScreenPosition(), Vec2(540, 900));
    ASSERT_EQ(FlingArrow().points.size(), 2u);
    // A swipe up the screen must point the arrow forward, along +z.
    EXPECT_GT((FlingArrow().points[1] - FlingArrow().points[0]).z, 0.0f);
    EXPECT_TRUE(audio.PostedEventNames().empty()) << "a full bar gives no low-stamina warning";

    Play(kSwipeRelease, 1);
    ASSERT_EQ(audio.PostedEventNames(), Names{"Play_Swipe_Release"});
    EXPECT_EQ(audio.PostedEvents().front().source, Player().playerTransform);
    EXPECT_EQ(Triggers(), Names{"Anim_FlingRelease"});
    EXPECT_FALSE(FlingArrow().IsVisible());
    EXPECT_FALSE(TouchStart().IsVisible());
    EXPECT_FALSE(TouchEnd().IsVisible());
    // The slider works in fractions of a full bar of 100: a stamina of 60 must read 0.6.
    const float stamina = Movement().currentStamina;
    EXPECT_LT(stamina, 90.0f) << "the fling was paid for";
    EXPECT_FLOAT_EQ(Player().staminaUI->slider->Value(), stamina / 100.0f);
}

TEST_F(GameplayWiringTest, TheSkatersMovementReachesEveryMoveListener) {
    Start("move");
    ASSERT_EQ(StoredTutorialStage(), static_cast<int>(TutorialState::Movement));
    ASSERT_EQ(Player().particles->skateSparks->rateMultiplier, 0.0f);

    // The finger lifts at frame 4, so the remaining 25 of the 30 frames play with the skater
    // already flung.
    Play(kSwipe, 30);
    // Read after the last frame and compared with what each listener holds, so a listener that
    // missed the last movement shows an older speed and fails.
    const float speed = Movement().currentVelocity.Magnitude();
    ASSERT_GT(speed, 1.0f) << "the swipe did not fling the skater";
    const Player::Presentation::Particles& particles = *Player().particles;
    EXPECT_FLOAT_EQ(particles.skateSparks->rateMultiplier, particles.sparkCurve.Evaluate(speed));
    // Rules out a curve that gives 0 at this speed, where the check above would pass with the
    // sparks still at their starting value.
    EXPECT_GT(particles.skateSparks->rateMultiplier, 0.0f);
    EXPECT_EQ(audio.LastParameterValue("Skate_Speed"), speed);
    EXPECT_EQ(Skater().GetFloat("Anim_Moving"), speed);
    EXPECT_EQ(StoredTutorialStage(), static_cast<int>(TutorialState::Curve));
}

TEST_F(GameplayWiringTest, ATiltReachesEveryCurveListener) {
    // Stored before Start, so the scene comes up in the tilt lesson and no swipe is needed to get
    // there.
    prefs.SetInt(Flow::Tutorial::TutorialStateKey, static_cast<int>(TutorialState::Curve));
    Start("tilt");
    Flow::Tutorial& tutorial = *injector->tutorial;
    ASSERT_TRUE(tutorial.CurveTutorialAnimation->ActiveSelf());
    // The tilt lesson stays up for its minimum time before a tilt may end it.
    Wait(static_cast<int>(tutorial.minTimeToShowAnimation / kFrame) + 1);

    // Both readings are in one script because the swerve depends on the change between frames: 0.6
    // and then 0.3 is a right tilt easing off. The arrow's alpha follows the latest reading, hence
    // 0.3.
    Play("0 tilt 0.6\n1 tilt 0.3\n", 2);
    EXPECT_FLOAT_EQ(RightTiltArrow().color.a, 0.3f);
    // A right tilt easing off swerves the skater back to the left.
    EXPECT_EQ(Triggers(), Names{"Anim_SwerveLeft"});
    EXPECT_EQ(StoredTutorialStage(), static_cast<int>(TutorialState::Finished));
    EXPECT_FALSE(tutorial.GetGameObject().ActiveSelf());
    EXPECT_FALSE(tutorial.CurveTutorialAnimation->ActiveSelf());
}

// Order within a frame cannot be seen from outside it, so the test listens to the score and to the
// game state, copies the course's chain ends inside those callbacks, and compares the copies with
// the course once the frame is over.
TEST_F(GameplayWiringTest, EachMovementLaysTheCourseBeforeItIsScoredAndBeforeTheRunStarts) {
    Start("order");
    const std::vector<int> courseAtLevelStart = ChainEnds(*injector->wiring->procEvents);
    CourseSeenByScore scoring(*injector->wiring->procEvents);
    injector->wiring->scoreCalculator->Subscribe(scoring);
    // Stays empty until the run starts, which tells "never started" from a course without chains.
    std::optional<std::vector<int>> courseWhenRunning;
    float scoreWhenRunning = -1.0f;
    // Course and score are captured during the change to Running itself; read after the frame,
    // they would also include whatever came later in it.
    injector->wiring->gameManager->AddStateListener([&](Flow::GameState state) {
        if (state != Flow::GameState::Running) return;
        courseWhenRunning = ChainEnds(*injector->wiring->procEvents);
        scoreWhenRunning = injector->wiring->scoreCalculator->GetExactScore();
    });

    // The comparison below also holds on frames that lay nothing, so frames that both scored and
    // extended the course are counted to prove the order was really put to the test.
    int scoredFramesThatLaidCourse = 0;
    std::vector<int> course = courseAtLevelStart;
    Play(kSwipe, 240, kFrame, [&] {
        const std::vector<int> laid = ChainEnds(*injector->wiring->procEvents);
        // If a chain grew from 40 to 60 after the score was told, the snapshot would hold 40
        // against 60 here and fail.
        for (const std::vector<int>& seen : scoring.seen)
            EXPECT_EQ(seen, laid) << "the score heard a movement the course had not yet heard";
        // Must come before course is updated, since it compares this frame's ends with the
        // previous frame's.
        if (!scoring.seen.empty() && laid != course) ++scoredFramesThatLaidCourse;
        // Snapshots are valid for their own frame only; kept longer, they would fail against a
        // course that has since grown.
        scoring.seen.clear();
        course = laid;
    });
    EXPECT_GT(scoredFramesThatLaidCourse, 0) << "no movement both laid course and scored";

    // Ends the test here if the run never started, because the next check dereferences the
    // optional.
    ASSERT_TRUE(courseWhenRunning) << "the run never started";
    EXPECT_NE(*courseWhenRunning, courseAtLevelStart)
        << "the first movement lays the first obstacles before the run starts";
    EXPECT_GT(scoreWhenRunning, 0.0f) << "the first movement is scored before the run starts";
    EXPECT_TRUE(injector->crusher->shouldMove);
}

}  // namespace
}  // namespace Halbrook::Testing
