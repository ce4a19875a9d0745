// The device a replay names is the one the tutorial speaks to: a session recorded on a touch
// screen shows the touch prompt when it is replayed on the desktop, and a replay that names no
// device plays as the desktop.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <sstream>
#include <string>

#include "platform/audio/recording_audio.h"
#include "platform/input/replay_source.h"
#include "platform/prefs/memory_prefs.h"
#include "platform/remote/memory_remote_settings.h"
#include "platform/runtime/game_loop.h"
#include "platform/runtime/headless_front_end.h"
#include "platform/ui/text.h"
#include "scenes/game_scenes.h"

namespace Halbrook {
namespace {

struct DeviceCase {
    std::string name;
    std::string replay;
    std::string prompt;  // the movement tutorial's words after ten frames
};

void PrintTo(const DeviceCase& device, std::ostream* out) {
    *out << device.name;
}

class ReplayedDeviceTest : public ::testing::TestWithParam<DeviceCase> {};

TEST_P(ReplayedDeviceTest, TheTutorialNamesTheControlsOfTheReplayedDevice) {
    static constexpr float kFrame = 1.0f / 60.0f;
    RecordingAudio audio;
    MemoryPrefs prefs;  // a first run: the tutorial shows how to skate
    MemoryRemoteSettings remote;
    ComponentRegistry registry = Scenes::MakeComponentRegistry();
    Engine engine{EngineServices{&audio, &prefs, &remote}};
    engine.GetRandom().InitState(Random::HashSeed("device"));
    Scenes::RegisterScenes(engine, registry, {std::string("device")});
    std::istringstream text(GetParam().replay);
    ReplaySource replay(ReplayScript::Parse(text, "device.replay"));
    HeadlessFrontEnd frontEnd{kFrame, {1080, 1920, {}}};
    GameLoop loop(engine, frontEnd, LoopInput{&replay, kFrame});
    loop.LoadFirstScene(Scenes::kGameplayScene);
    loop.Run(10);

    const GameObject* prompt = engine.ActiveScene()->Find("Tutorial/MovementTutorialAnimation");
    ASSERT_NE(prompt, nullptr);
    ASSERT_TRUE(prompt->ActiveInHierarchy());
    EXPECT_EQ(prompt->GetComponent<Text>()->text, GetParam().prompt);
}

constexpr const char* kMouse =
    "Drag up with the mouse to fling forward. Keep flinging to stay ahead of the wall behind "
    "you: each fling costs stamina (the bar below).";
constexpr const char* kTouch =
    "Swipe up to fling forward. Keep flinging to stay ahead of the wall behind you: each fling "
    "costs stamina (the bar below).";

INSTANTIATE_TEST_SUITE_P(
    Devices, ReplayedDeviceTest,
    ::testing::Values(DeviceCase{"NoDeviceLine", "", kMouse},
                      DeviceCase{"Touch", "0 device touch\n", kTouch},
                      DeviceCase{"TouchThenDesktop", "0 device touch\n5 device desktop\n", kMouse},
                      DeviceCase{"DesktopThenTouch", "2 device desktop\n6 device touch\n", kTouch}),
    [](const ::testing::TestParamInfo<DeviceCase>& info) { return info.param.name; });

}  // namespace
}  // namespace Halbrook
