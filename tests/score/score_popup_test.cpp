// A pickup's "+N" over the run: only a coin's jump of the score shows, floats up and fades.
#include "score/score_popup.h"

#include <gtest/gtest.h>

#include "platform/audio/recording_audio.h"
#include "platform/prefs/memory_prefs.h"
#include "platform/remote/memory_remote_settings.h"
#include "platform/render/particle_system.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/text.h"

namespace Halbrook::Score {
namespace {

class ScorePopupTest : public ::testing::Test {
  protected:
    // The popup's settings are fixed here because the test's numbers follow from them: the jump
    // that counts, the seconds shown and the distance risen.
    void SetUp() override {
        engine.RegisterScene(1, [this](Scene& scene) {
            GameObject& object = scene.CreateObject("CoinPopup");
            label = object.AddComponent<Text>();
            sparkle = scene.CreateObject("CoinSparkle").AddComponent<ParticleSystem>();
            popup = object.AddComponent<ScorePopup>();
            popup->label = label;
            popup->sparkle = sparkle;
            popup->minimumJump = 10.0f;
            popup->showTime = 0.8f;
            popup->rise = 160.0f;
        });
        engine.LoadScene(1);
        Frame();
    }
    // Four of these steps make up the popup's 0.8 s showTime.
    void Frame() { engine.Frame(0.2f); }

    MemoryPrefs prefs;
    MemoryRemoteSettings remote;
    RecordingAudio audio;
    // The engine is given pointers to the three services, so they are declared first and outlive
    // it.
    Engine engine{EngineServices{&audio, &prefs, &remote}};
    Text* label = nullptr;
    ParticleSystem* sparkle = nullptr;
    ScorePopup* popup = nullptr;
};

TEST_F(ScorePopupTest, ACoinsJumpFloatsUpAndFadesWhileMetresShowNothing) {
    EXPECT_FLOAT_EQ(label->color.a, 0.0f);
    // Each step raises the score by 1, below the minimumJump of 10.
    for (float score : {1.0f, 2.0f, 3.0f})
        popup->OnScoreChanged(score);
    Frame();
    EXPECT_FLOAT_EQ(label->color.a, 0.0f) << "skating a metre at a time is no pickup";
    EXPECT_EQ(sparkle->PlayCount(), 0);

    // The last score heard was 3, so the jump is 48 - 3 = 45, and the label shows that difference
    // rather than the total.
    popup->OnScoreChanged(48.0f);
    EXPECT_EQ(label->text, "+45");
    EXPECT_EQ(sparkle->PlayCount(), 1);
    Frame();
    Frame();
    // Two frames are 0.4 s, half of showTime: alpha has fallen from 1 to 0.5 and the label has
    // risen half of 160.
    EXPECT_FLOAT_EQ(label->color.a, 0.5f);
    EXPECT_FLOAT_EQ(label->offset.y, 80.0f);
    Frame();
    Frame();
    EXPECT_FLOAT_EQ(label->color.a, 0.0f);

    // A fresh level's reset to 0 is no pickup either.
    popup->OnScoreChanged(0.0f);
    // Going from 48 to 0 is a negative jump, so the count stays at the one coin.
    EXPECT_EQ(sparkle->PlayCount(), 1);
}

}  // namespace
}  // namespace Halbrook::Score
