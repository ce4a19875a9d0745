// The run's feel in a scene of its own: the camera's jolt and the screen's flash, the score
// label's punch, the fling's trail and the speed streaks.
#include <gtest/gtest.h>

#include <string>

#include "platform/audio/recording_audio.h"
#include "platform/physics/rigid_body.h"
#include "platform/prefs/memory_prefs.h"
#include "platform/remote/memory_remote_settings.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/camera_shake.h"
#include "presentation/fling_trail.h"
#include "presentation/hit_jolt.h"
#include "presentation/label_punch.h"
#include "presentation/speed_lines.h"

namespace Halbrook::Player::Presentation {
namespace {

// The scene starts empty, and each test that uses it adds just the objects it needs. Frames are
// 0.05 s long, short enough to look inside effects that last a few tenths of a second.
class FeedbackTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.RegisterScene(1, [](Scene&) {});
        engine.LoadScene(1);
    }
    Scene& scene() { return *engine.ActiveScene(); }
    void Frame() { engine.Frame(0.05f); }

    MemoryPrefs prefs;
    MemoryRemoteSettings remote;
    RecordingAudio audio;
    Engine engine{EngineServices{&audio, &prefs, &remote}};
};

TEST_F(FeedbackTest, AShakeMovesOnlyTheDrawnViewAndDiesAway) {
    GameObject& object = scene().CreateObject("MainCamera");
    object.SetTag("MainCamera");
    object.GetTransform().SetPosition({5.0f, 14.0f, -4.0f});
    Camera& camera = *object.AddComponent<Camera>();
    camera.orthographicSize = 12.0f;
    auto& shake = *object.AddComponent<CameraShake>();
    // Five frames long. At 0.2 s a fifth of the time is left, so the offset may be at most 0.35 *
    // 0.2 = 0.07.
    shake.shakeTime = 0.25f;
    shake.amplitude = 0.35f;
    Frame();
    // Both references are taken before the shake, to tell the drawn view, which must change, from
    // the touch mapping, which must not.
    const Vec3 touched = camera.ScreenToWorldPoint({300.0f, 400.0f, 0.0f});
    const Camera::Matrix4 still = camera.ViewMatrix();

    shake.Shake();
    Frame();
    EXPECT_GT(camera.viewOffset.Magnitude(), 0.0f);
    EXPECT_NE(camera.ViewMatrix(), still);
    EXPECT_EQ(camera.ScreenToWorldPoint({300.0f, 400.0f, 0.0f}), touched)
        << "a touch maps through the camera's own place";
    EXPECT_EQ(object.GetTransform().Position(), Vec3(5.0f, 14.0f, -4.0f));

    // With the frame above this makes 0.35 s, past the 0.25 s of the shake, so the offset must be
    // exactly zero and not just small.
    for (int i = 0; i < 6; ++i)
        Frame();
    EXPECT_EQ(camera.viewOffset, Vec3::Zero());
    EXPECT_EQ(camera.ViewMatrix(), still);
    // The jolt is strongest at its start and gone at its end.
    EXPECT_LE(shake.OffsetAt(0.2f).Magnitude(), 0.35f * 0.2f + 1e-5f);
    EXPECT_EQ(shake.OffsetAt(0.25f), Vec3::Zero());
}

// A far blast jolts at a share of a hit's strength; a weaker jolt leaves a stronger one be.
TEST_F(FeedbackTest, AShareOfAJoltShakesAndFlashesByItsShareAndNeverCutsAStrongerShort) {
    GameObject& cameraObject = scene().CreateObject("MainCamera");
    Camera& camera = *cameraObject.AddComponent<Camera>();
    auto& shake = *cameraObject.AddComponent<CameraShake>();
    shake.shakeTime = 0.5f;
    shake.amplitude = 0.4f;
    Image& flash = *scene().CreateObject("HitFlash").AddComponent<Image>();
    auto& jolt = *scene().CreateObject("Player").AddComponent<HitJolt>();
    // One call to Jolt() drives both the shake and the flash, so they run on the same clock and at
    // the same share.
    jolt.cameraShake = &shake;
    jolt.flash = &flash;
    jolt.flashAlpha = 0.5f;
    jolt.flashTime = 0.5f;

    // A tenth of the 0.5 s passes in one frame, leaving 0.9 of the strength: 0.5 * 0.5 * 0.9 =
    // 0.225 for the flash.
    jolt.Jolt(0.5f);
    Frame();  // 0.05 s in
    EXPECT_FLOAT_EQ(flash.color.a, 0.5f * 0.5f * 0.9f);
    EXPECT_EQ(camera.viewOffset.Magnitude(), shake.OffsetAt(0.05f).Magnitude());
    // Half the jolt at the same moment of a full one.
    CameraShake full;
    // This shake belongs to no object and is only asked for its offset at a given time. With the
    // same settings its offsets can be compared moment by moment.
    full.shakeTime = 0.5f;
    full.amplitude = 0.4f;
    full.Shake();
    EXPECT_NEAR(shake.OffsetAt(0.05f).Magnitude() * 2.0f, full.OffsetAt(0.05f).Magnitude(), 1e-5f);

    // The running jolt still has 0.45 of full strength, so a share of 0.1 is ignored. Had it taken
    // over, the flash would be at 0.5 * 0.1 * 0.9 = 0.045 instead of 0.2, and the shake would be
    // back at its 0.05 s offset.
    jolt.Jolt(0.1f);
    Frame();
    EXPECT_FLOAT_EQ(flash.color.a, 0.5f * 0.5f * 0.8f) << "the weaker jolt left the flash alone";
    EXPECT_EQ(camera.viewOffset.Magnitude(), shake.OffsetAt(0.1f).Magnitude());

    // Stronger than what is left, so this one replaces the running jolt and restarts its clock.
    jolt.Jolt(1.0f);
    Frame();
    EXPECT_FLOAT_EQ(flash.color.a, 0.5f * 0.9f) << "a full jolt starts afresh";
    // Together with the frame above this is 0.55 s, just past the end of both effects.
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_EQ(flash.color.a, 0.0f);
    EXPECT_EQ(camera.viewOffset, Vec3::Zero());
}

struct BlastCase {
    const char* name;
    float distance;
    float share;
};

class BlastShareTest : public ::testing::TestWithParam<BlastCase> {};

// A blast reaching 1.2 m, felt up to 4 m past its edge.
TEST_P(BlastShareTest, IsFullWithinTheBlastAndFadesToNothingBeyondIt) {
    // The share depends only on the distances and this one setting, so no scene is needed.
    HitJolt jolt;
    jolt.blastFeltDistance = 4.0f;
    EXPECT_NEAR(jolt.BlastShareAt(GetParam().distance, 1.2f), GetParam().share, 1e-6f);
}

// Past the edge the share is 1 - (distance - 1.2) / 4: at 2.2 m that is 1 - 1 / 4 = 0.75. At 40 m
// the formula alone would give -8.7, so the share has to stop at 0, as it stops at 1 inside the
// blast.
INSTANTIATE_TEST_SUITE_P(Distances, BlastShareTest,
                         ::testing::Values(BlastCase{"AtTheCentre", 0.0f, 1.0f},
                                           BlastCase{"AtTheEdge", 1.2f, 1.0f},
                                           BlastCase{"AQuarterBeyond", 2.2f, 0.75f},
                                           BlastCase{"ThreeQuartersBeyond", 4.2f, 0.25f},
                                           BlastCase{"AtTheEndOfItsReach", 5.2f, 0.0f},
                                           BlastCase{"FarAway", 40.0f, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FeedbackTest, TheLabelPunchesWhenItsTextChangesAndSettlesBack) {
    GameObject& object = scene().CreateObject("Score");
    Text& label = *object.AddComponent<Text>();
    label.fontSize = 72;
    // The text the label already has when the first frame runs must not count as a change, so the
    // size stays at 72 there.
    label.text = "0";
    auto& punch = *object.AddComponent<LabelPunch>();
    punch.label = &label;
    punch.punchScale = 1.5f;
    punch.punchTime = 0.2f;
    Frame();
    EXPECT_EQ(label.fontSize, 72);
    label.text = "45";
    Frame();
    EXPECT_GT(label.fontSize, 72);
    // 72 * 1.5 = 108 is the peak. The size is checked as a range because the punch may already be
    // settling when the frame ends.
    EXPECT_LE(label.fontSize, 108);
    // Six frames since the change make 0.3 s, beyond the 0.2 s of the punch, and the size must
    // return to exactly 72 so that repeated punches do not make the label grow.
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(label.fontSize, 72);
}

TEST_F(FeedbackTest, AFastBodyLeavesATrailOfItsLastPlacesThatGoesWhenItSlows) {
    GameObject& skater = scene().CreateObject("Player");
    auto& body = *skater.AddComponent<RigidBody>();
    // Gravity would add to the speed that is compared with the trail's minimum.
    body.useGravity = false;
    GameObject& trailObject = scene().CreateObject("FlingTrail");
    auto& line = *trailObject.AddComponent<LineRenderer>();
    auto& trail = *trailObject.AddComponent<FlingTrail>();
    trail.body = &body;
    trail.line = &line;
    trail.pointCount = 4;
    trail.minimumSpeed = 7.0f;

    body.SetVelocity({0.0f, 0.0f, 10.0f});
    // More frames than the trail has points, so the length checked below is the limit and not
    // simply the number of frames run.
    for (int i = 0; i < 6; ++i)
        Frame();
    ASSERT_EQ(line.points.size(), 4u);
    EXPECT_LT(line.points.front().z, line.points.back().z) << "oldest place first";
    EXPECT_EQ(line.points.back(), skater.GetTransform().Position());

    // Below the 7 m/s minimum the whole trail goes in a single frame; it does not shrink point by
    // point.
    body.SetVelocity({0.0f, 0.0f, 2.0f});
    Frame();
    EXPECT_TRUE(line.points.empty());
}

struct StreakCase {
    const char* name;
    float speed;
    float alpha;
};

class SpeedLinesTest : public ::testing::TestWithParam<StreakCase> {};

// Between the two speeds the alpha rises in a straight line: at 12 it is 0.6 * (12 - 8) / (16 - 8)
// = 0.3. Outside them it is held, since the line alone would give -0.6 at rest and 1.65 at a speed
// of 30.
TEST_P(SpeedLinesTest, ShowFromTheirSpeedOnAndFullyAtTheTop) {
    SpeedLines lines;
    lines.fromSpeed = 8.0f;
    lines.fullSpeed = 16.0f;
    lines.maxAlpha = 0.6f;
    EXPECT_FLOAT_EQ(lines.AlphaAt(GetParam().speed), GetParam().alpha);
}

INSTANTIATE_TEST_SUITE_P(Speeds, SpeedLinesTest,
                         ::testing::Values(StreakCase{"Resting", 0.0f, 0.0f},
                                           StreakCase{"AtTheirStart", 8.0f, 0.0f},
                                           StreakCase{"HalfWay", 12.0f, 0.3f},
                                           StreakCase{"Full", 16.0f, 0.6f},
                                           StreakCase{"Beyond", 30.0f, 0.6f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Halbrook::Player::Presentation
