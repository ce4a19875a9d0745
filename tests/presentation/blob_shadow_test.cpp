// The skater's blob shadow in a scene of its own: shown only where the light casts no shadows,
// on the ground under the skater whatever its height, smaller as the skater rises.
#include "presentation/blob_shadow.h"

#include <gtest/gtest.h>

#include "platform/audio/recording_audio.h"
#include "platform/prefs/memory_prefs.h"
#include "platform/remote/memory_remote_settings.h"
#include "platform/render/light.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"

namespace Halbrook::Player::Presentation {
namespace {

class BlobShadowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.RegisterScene(1, [this](Scene& scene) {
            skater = &scene.CreateObject("Skater");
            skater->GetTransform().SetPosition({3.0f, 0.5f, 20.0f});
            light = scene.CreateObject("Sun").AddComponent<Light>();
            GameObject& holder = scene.CreateObject("Blob");
            disc = &scene.CreateObject("Disc", &holder);
            disc->GetTransform().SetLocalScale({0.8f, 0.01f, 0.8f});
            auto* blob = holder.AddComponent<BlobShadow>();
            blob->target = skater;
            blob->light = light;
            blob->disc = disc;
        });
        engine.LoadScene(1);
    }
    void Frame() { engine.Frame(0.1f); }

    MemoryPrefs prefs;
    MemoryRemoteSettings remote;
    RecordingAudio audio;
    Engine engine{EngineServices{&audio, &prefs, &remote}};
    GameObject* skater = nullptr;
    GameObject* disc = nullptr;
    Light* light = nullptr;
};

TEST_F(BlobShadowTest, ShowsOnlyWithoutShadowMaps) {
    for (const ShadowMode mode : {ShadowMode::Hard, ShadowMode::Soft, ShadowMode::None}) {
        light->shadows = mode;
        Frame();
        EXPECT_EQ(disc->ActiveSelf(), mode == ShadowMode::None) << static_cast<int>(mode);
    }
}

TEST_F(BlobShadowTest, LiesOnTheGroundUnderTheSkaterAndShrinksAsItRises) {
    light->shadows = ShadowMode::None;
    Frame();
    EXPECT_EQ(disc->GetTransform().Position(), (Vec3{3.0f, 0.012f, 20.0f}));
    EXPECT_FLOAT_EQ(disc->GetTransform().LocalScale().x, 0.8f);
    skater->GetTransform().SetPosition({4.0f, 2.5f, 25.0f});
    Frame();
    EXPECT_EQ(disc->GetTransform().Position(), (Vec3{4.0f, 0.012f, 25.0f}));
    EXPECT_FLOAT_EQ(disc->GetTransform().LocalScale().x, 0.4f) << "2 m up: half its size";
}

}  // namespace
}  // namespace Halbrook::Player::Presentation
