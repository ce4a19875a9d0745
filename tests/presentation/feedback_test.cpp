// The run's feel in a scene of its own: the camera's jolt, the score label's punch, the fling's
// trail and the speed streaks.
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
#include "platform/ui/text.h"
#include "presentation/camera_shake.h"
#include "presentation/fling_trail.h"
#include "presentation/label_punch.h"
#include "presentation/speed_lines.h"

namespace Halbrook::Player::Presentation {
namespace {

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
    shake.shakeTime = 0.25f;
    shake.amplitude = 0.35f;
    Frame();
    const Vec3 touched = camera.ScreenToWorldPoint({300.0f, 400.0f, 0.0f});
    const Camera::Matrix4 still = camera.ViewMatrix();

    shake.Shake();
    Frame();
    EXPECT_GT(camera.viewOffset.Magnitude(), 0.0f);
    EXPECT_NE(camera.ViewMatrix(), still);
    EXPECT_EQ(camera.ScreenToWorldPoint({300.0f, 400.0f, 0.0f}), touched)
        << "a touch maps through the camera's own place";
    EXPECT_EQ(object.GetTransform().Position(), Vec3(5.0f, 14.0f, -4.0f));

    for (int i = 0; i < 6; ++i)
        Frame();
    EXPECT_EQ(camera.viewOffset, Vec3::Zero());
    EXPECT_EQ(camera.ViewMatrix(), still);
    // The jolt is strongest at its start and gone at its end.
    EXPECT_LE(shake.OffsetAt(0.2f).Magnitude(), 0.35f * 0.2f + 1e-5f);
    EXPECT_EQ(shake.OffsetAt(0.25f), Vec3::Zero());
}

TEST_F(FeedbackTest, TheLabelPunchesWhenItsTextChangesAndSettlesBack) {
    GameObject& object = scene().CreateObject("Score");
    Text& label = *object.AddComponent<Text>();
    label.fontSize = 72;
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
    EXPECT_LE(label.fontSize, 108);
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(label.fontSize, 72);
}

TEST_F(FeedbackTest, AFastBodyLeavesATrailOfItsLastPlacesThatGoesWhenItSlows) {
    GameObject& skater = scene().CreateObject("Player");
    auto& body = *skater.AddComponent<RigidBody>();
    body.useGravity = false;
    GameObject& trailObject = scene().CreateObject("FlingTrail");
    auto& line = *trailObject.AddComponent<LineRenderer>();
    auto& trail = *trailObject.AddComponent<FlingTrail>();
    trail.body = &body;
    trail.line = &line;
    trail.pointCount = 4;
    trail.minimumSpeed = 7.0f;

    body.SetVelocity({0.0f, 0.0f, 10.0f});
    for (int i = 0; i < 6; ++i)
        Frame();
    ASSERT_EQ(line.points.size(), 4u);
    EXPECT_LT(line.points.front().z, line.points.back().z) << "oldest place first";
    EXPECT_EQ(line.points.back(), skater.GetTransform().Position());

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
