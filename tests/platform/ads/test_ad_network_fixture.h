// An engine with one scene holding the test ad network on an "Ads" object, its full-screen
// advertisement below it as the gameplay scene authors it, and a log of the events that reach
// the game with the frame and the thread that delivered each.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/ads/test_ad_network.h"
#include "platform/core/log.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Halbrook::Testing {

inline const char* EventName(AdEvent event) {
    constexpr const char* kNames[] = {"Loaded",   "FailedToLoad", "Opening",           "Started",
                                      "Rewarded", "Closed",       "LeavingApplication"};
    return kNames[static_cast<int>(event)];
}

class AdEventLog {
  public:
    struct Entry {
        std::string what;  // "label Event @frame"
        std::thread::id thread;
    };

    explicit AdEventLog(Engine& engine) : engine_(engine) {}

    void Listen(IAdEventSource& ad, const std::string& label) {
        for (int e = 0; e <= static_cast<int>(AdEvent::LeavingApplication); ++e) {
            ad.Subscribe(static_cast<AdEvent>(e), [this, label](const AdEventArgs& args) {
                entries.push_back({label + " " + EventName(args.event) + " @" +
                                       std::to_string(engine_.GetTime().frameCount),
                                   std::this_thread::get_id()});
            });
        }
    }
    std::vector<std::string> What() const {
        std::vector<std::string> what;
        for (const Entry& entry : entries)
            what.push_back(entry.what);
        return what;
    }

    std::vector<Entry> entries;

  private:
    Engine& engine_;
};

class TestAdScene {
  public:
    // Frames of a quarter second: every setting below falls on a frame exactly.
    static constexpr float kFrame = 0.25f;

    TestAdScene() {
        Log::Clear();
        engine.RegisterScene(0, [](Scene&) {});
        engine.LoadScene(0);
    }

    // The game's shipped settings of the network, changed by `adjust` before it wakes.
    template <class Adjust>
    TestAdNetwork& MakeNetwork(Adjust adjust) {
        Scene& scene = *engine.ActiveScene();
        GameObject& ads = scene.CreateObject("Ads");
        GameObject& screen = scene.CreateObject("AdScreen", &ads);
        screen.AddComponent<Image>();
        label = scene.CreateObject("AdLabel", &screen).AddComponent<Text>();
        closeButton = scene.CreateObject("AdCloseButton", &screen).AddComponent<Button>();
        auto network = std::make_unique<TestAdNetwork>();
        network->loadDelay = 0.5f;
        network->failureRate = 0.0f;
        network->failureSeed = 11;
        network->rewardedVideoLength = 5.0f;
        network->interstitialClosableAfter = 2.0f;
        network->interstitialLength = 5.0f;
        network->rewardedVideoText = "Test rewarded video";
        network->interstitialText = "Test advertisement";
        network->adScreen = &screen;
        network->adText = label;
        network->closeButton = closeButton;
        adjust(*network);
        return *static_cast<TestAdNetwork*>(ads.AddComponent(std::move(network)));
    }
    TestAdNetwork& MakeNetwork() {
        return MakeNetwork([](TestAdNetwork&) {});
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Frame(kFrame);
    }
    void ClickClose() {
        engine.GetInput().clicks = {"AdCloseButton"};
        engine.Frame(kFrame);
        engine.GetInput().ClearFrameEvents();
    }
    int64_t FrameCount() { return engine.GetTime().frameCount; }
    bool ScreenShows() { return closeButton->GetGameObject().ActiveInHierarchy(); }

    Engine engine{EngineServices{}};
    AdEventLog events{engine};
    Text* label = nullptr;
    Button* closeButton = nullptr;
};

class TestAdNetworkFixture : public ::testing::Test, public TestAdScene {};

}  // namespace Halbrook::Testing
