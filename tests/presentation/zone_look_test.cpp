// The course's look by score zone, in a scene of its own: which look a score is in, a blend into
// a zone's look as the score reaches it, and a new run back in the first look at once.
#include "presentation/zone_look.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/recording_audio.h"
#include "platform/prefs/memory_prefs.h"
#include "platform/remote/memory_remote_settings.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "player/dynamic_move_data.h"
#include "player/events/move_events.h"
#include "score/score_calculator.h"

namespace Halbrook::Player::Presentation {
namespace {

class ZoneLookTest : public ::testing::Test {
  protected:
    static constexpr Color kDay{0.9f, 0.9f, 1.0f, 1.0f};
    static constexpr Color kDusk{0.8f, 0.5f, 0.7f, 1.0f};
    static constexpr Color kNight{0.1f, 0.1f, 0.3f, 1.0f};

    void SetUp() override {
        engine.RegisterScene(1, [this](Scene& scene) {
            camera = scene.CreateObject("View").AddComponent<Camera>();
            sun = scene.CreateObject("Sun").AddComponent<Light>();
            look = scene.CreateObject("ZoneLook").AddComponent<ZoneLook>();
            look->view = camera;
            look->sun = sun;
            look->blendTime = 1.0f;
            look->looks = {{0.0f, kDay, kDay, kDay},
                           {200.0f, kDusk, kDusk, kDusk},
                           {500.0f, kNight, kNight, kNight}};
        });
        engine.LoadScene(1);
        engine.Frame(0.25f);
    }

    MemoryPrefs prefs;
    MemoryRemoteSettings remote;
    RecordingAudio audio;
    Engine engine{EngineServices{&audio, &prefs, &remote}};
    Camera* camera = nullptr;
    Light* sun = nullptr;
    ZoneLook* look = nullptr;
};

TEST_F(ZoneLookTest, EachScoreIsInTheLastLookItHasReached) {
    const std::pair<float, std::size_t> cases[] = {{0.0f, 0},   {199.0f, 0}, {200.0f, 1},
                                                   {499.0f, 1}, {500.0f, 2}, {9000.0f, 2}};
    for (const auto& [score, index] : cases)
        EXPECT_EQ(look->LookAt(score), index) << score;
}

TEST_F(ZoneLookTest, BlendsIntoAZonesLookAndANewRunStartsInTheFirstAtOnce) {
    EXPECT_EQ(camera->skyZenithColor, kDay);
    look->OnScoreChanged(150.0f);
    EXPECT_EQ(camera->skyZenithColor, kDay);
    look->OnScoreChanged(210.0f);
    engine.Frame(0.25f);
    engine.Frame(0.25f);
    EXPECT_NEAR(camera->skyHorizonColor.g, 0.9f + (0.5f - 0.9f) * 0.5f, 1e-4f) << "half way";
    for (int i = 0; i < 3; ++i)
        engine.Frame(0.25f);
    EXPECT_EQ(camera->skyHorizonColor, kDusk);
    EXPECT_EQ(sun->color, kDusk);
    look->OnScoreChanged(0.0f);
    EXPECT_EQ(camera->skyZenithColor, kDay);
    EXPECT_EQ(sun->color, kDay);
}

// Following the run's score calculator, coins bring no new look: the distance does.
TEST_F(ZoneLookTest, FollowingAScoreCalculatorTheDistanceAloneReachesALook) {
    GameObject& sampler = engine.ActiveScene()->CreateObject("Sampler");
    Events::MoveEvents moveEvents(*sampler.AddComponent<DynamicMoveData>());
    Score::ScoreCalculator calculator(moveEvents, prefs);
    calculator.scorePerMeterMultiplier = 1.0f;
    calculator.coinValue = 100.0f;
    calculator.Subscribe(*look);
    look->Follow(calculator);
    look->blendTime = 0.0f;

    moveEvents.NotifyPositionChanged({5.0f, 0.5f, 150.0f});
    calculator.PickupCoin();
    engine.Frame(0.25f);
    ASSERT_EQ(calculator.GetScore(), 250);
    EXPECT_EQ(camera->skyZenithColor, kDay) << "a score of 250, of which 150 by distance";
    moveEvents.NotifyPositionChanged({5.0f, 0.5f, 210.0f});
    engine.Frame(0.25f);
    EXPECT_EQ(camera->skyZenithColor, kDusk);
    calculator.Reset();
    EXPECT_EQ(camera->skyZenithColor, kDay);
}

}  // namespace
}  // namespace Halbrook::Player::Presentation
