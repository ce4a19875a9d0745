/*
 * Checks that each sound method posts exactly one event, with the right name and on the object
 * that holds the component. Each case carries a callable that plays one sound, and the recording
 * backend keeps what was posted for comparison.
 */
#include "flow/uisfx.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/audio/recording_audio.h"
#include "platform/runtime/engine.h"

namespace Halbrook::Flow {
namespace {

struct SoundCase {
    const char* name;
    std::function<void(UISFX&)> play;
    std::string event;
};

class UISFXTest : public ::testing::TestWithParam<SoundCase> {
  protected:
    void SetUp() override {
        // An empty scene will do, as the test creates its own objects after the load.
        engine.RegisterScene(1, [](Scene&) {});
        engine.LoadScene(1);
    }

    RecordingAudio audio;
    Engine engine{EngineServices{&audio, nullptr, nullptr}};
};

TEST_P(UISFXTest, PostsItsEventOnItsOwnObject) {
    Scene& scene = *engine.ActiveScene();
    GameObject& menuSounds = scene.CreateObject("MenuSounds");
    GameObject& deathSounds = scene.CreateObject("DeathSounds");
    // A second sound component that must stay silent, so an event posted on the wrong object shows
    // up in the source check.
    menuSounds.AddComponent<UISFX>();
    auto* sounds = deathSounds.AddComponent<UISFX>();

    GetParam().play(*sounds);

    ASSERT_EQ(audio.PostedEvents().size(), 1u);
    EXPECT_EQ(audio.PostedEvents()[0].name, GetParam().event);
    EXPECT_EQ(audio.PostedEvents()[0].source, &deathSounds);
}

INSTANTIATE_TEST_SUITE_P(
    Sounds, UISFXTest,
    ::testing::Values(
        SoundCase{"Click", [](UISFX& s) { s.PlayUIClick(false); }, "Play_UI_Click"},
        SoundCase{"PitchedClick", [](UISFX& s) { s.PlayUIClick(true); }, "Play_UI_Click_Pitched"},
        SoundCase{"Countdown", [](UISFX& s) { s.PlayCountdown(); }, "Play_Countdown"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Halbrook::Flow
