// The shadow quality a light gets from the store when its scene starts.
#include "menus/light_manager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/audio/recording_audio.h"
#include "platform/core/log.h"
#include "platform/prefs/memory_prefs.h"
#include "platform/remote/memory_remote_settings.h"
#include "platform/render/light.h"
#include "platform/runtime/engine.h"

namespace Halbrook {
namespace {

struct ShadowCase {
    const char* name;
    // Empty leaves the key out of the store, which is a different case from a stored 0.
    std::optional<int> stored;
    ShadowMode mode;
};

class LightManagerTest : public ::testing::TestWithParam<ShadowCase> {
  protected:
    void SetUp() override {
        // The log is shared between tests, and TearDown fails on any error left in it.
        Log::Clear();
        // The builder runs inside LoadScene, so light is null until then and the stored value must
        // be set before the load.
        engine.RegisterScene(1, [this](Scene& scene) {
            GameObject& sun = scene.CreateObject("Sun");
            light = sun.AddComponent<Light>();
            // Authored with the most expensive mode, so that every case must set it.
            light->shadows = ShadowMode::Soft;
            sun.AddComponent<LightManager>()->light = light;
        });
    }
    void TearDown() override { EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front(); }

    MemoryPrefs prefs;
    MemoryRemoteSettings remote;
    RecordingAudio audio;
    Engine engine{EngineServices{&audio, &prefs, &remote}};
    Light* light = nullptr;
};

// A stored 1 turns the authored Soft into Hard in the first frame. The store is then changed to 2,
// and after another frame the light must still be Hard.
TEST_P(LightManagerTest, TheStoredQualitySetsTheShadowsOnceAtStart) {
    const ShadowCase& c = GetParam();
    if (c.stored) prefs.SetInt(LightManager::shadowStateKey, *c.stored);
    engine.LoadScene(1);
    engine.Frame(0.02f);
    EXPECT_EQ(light->shadows, c.mode);

    // A quality chosen later waits for the next start of the scene.
    prefs.SetInt(LightManager::shadowStateKey, c.mode == ShadowMode::Hard ? 2 : 1);
    engine.Frame(0.02f);
    EXPECT_EQ(light->shadows, c.mode);
}

// Both a missing key and the unknown value 3 give no shadows, the same as a stored 0.
INSTANTIATE_TEST_SUITE_P(Stored, LightManagerTest,
                         ::testing::Values(ShadowCase{"NeverStored", std::nullopt,
                                                      ShadowMode::None},
                                           ShadowCase{"Low", 0, ShadowMode::None},
                                           ShadowCase{"Mid", 1, ShadowMode::Hard},
                                           ShadowCase{"High", 2, ShadowMode::Soft},
                                           ShadowCase{"Unknown", 3, ShadowMode::None}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Halbrook
