/*
 * Runs the ad manager inside engine scenes on the local test network and checks it from outside:
 * the event names it reports, the units it requests, whether an advertisement is showing and what
 * is logged. The cases follow its life from the first requests through pacing, rewards and scene
 * reloads to its destruction.
 */
#include "ads/ad_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ad_manager_fixture.h"
#include "platform/scene/game_object.h"

namespace {

using AdTesting::AdManagerTest;
using Strings = std::vector<std::string>;

struct StartUpCase {
    const char* what;
    bool testMode;
    Strings units;
};

class AdManagerStartUpTest : public AdManagerTest,
                             public ::testing::WithParamInterface<StartUpCase> {};

TEST_P(AdManagerStartUpTest, RequestsARewardedVideoAndAnInterstitialForTheTestDevice) {
    engine.LoadScene(kGameplay);
    SceneAdManager().testMode = GetParam().testMode;
    // 0.75 s, past the 0.5 s load delay, so both loads have finished.
    Frames(3);

    ASSERT_EQ(AdManager::instance, &SceneAdManager());
    EXPECT_EQ(Network().AppId(), "halbrook-app");
    EXPECT_EQ(LoadedUnits(), GetParam().units);
    // Holds in both modes: production units are requested with the test device too.
    for (const auto& load : Network().Loads())
        EXPECT_EQ(load.request.testDevices, Strings{"halbrook-test-device"});
    EXPECT_TRUE(AdManager::instance->IsRewardVideoAvailable());
    EXPECT_EQ(reported, (Strings{"rewarded-loaded", "interstitial-loaded"}));
    // The message is evaluated on failure alone, so front() is not called on an empty list.
    EXPECT_TRUE(Halbrook::Log::Errors().empty()) << Halbrook::Log::Errors().front();
}

// Test names may hold just letters, digits and underscores, so they come from the mode and not
// from `what`, which has spaces.
INSTANTIATE_TEST_SUITE_P(
    Modes, AdManagerStartUpTest,
    ::testing::Values(
        StartUpCase{"test units", true, {"test-rewarded", "test-interstitial"}},
        StartUpCase{"production units", false, {"halbrook-rewarded", "halbrook-interstitial"}}),
    [](const auto& info) { return info.param.testMode ? "TestMode" : "ProductionMode"; });

TEST_F(AdManagerTest, TheRegisteredManagerKeepsItsObjectAcrossSceneLoads) {
    engine.LoadScene(kGameplay);
    Frames(1);
    AdManager* registered = AdManager::instance;
    ASSERT_NE(registered, nullptr);
    engine.LoadScene(0);
    Frames(1);
    EXPECT_EQ(AdManager::instance, registered);
    // Scene 0 builds nothing, so an Ads object found here was carried over from the gameplay
    // scene.
    EXPECT_EQ(scene().Find("Ads"), &registered->GetGameObject());
    // The death controller went with its scene and must have taken its subscription along.
    EXPECT_EQ(registered->RewardListeners().Count(), 0u);
}

// Dies `deaths` times without a revive offer; the deaths (counted from 1) that showed an
// interstitial. Each one shown is left to close by itself before the next death.
std::vector<int> DeathsWithInterstitial(AdManager& manager, Halbrook::TestAdNetwork& network,
                                        int deaths, const std::function<void(int)>& frames) {
    std::vector<int> shown;
    for (int death = 1; death <= deaths; ++death) {
        manager.TryToShowDeathAd();
        if (network.IsShowing()) {
            shown.push_back(death);
            // Six seconds: the 5 s interstitial closes by itself and the 0.5 s load of the next
            // one finishes before another death is counted.
            frames(24);
        }
    }
    return shown;
}

// Bounds for the draw, and the deaths out of twelve that should show an interstitial. With a draw
// of 3 the count runs 1, 2, 3, 4; at the fifth death 4 exceeds 3, so the ad shows and the count
// returns to 0, which puts the next at 10.
struct PacingCase {
    const char* what;
    int min;
    int max;
    std::vector<int> shownAt;
};

class AdManagerPacingTest : public AdManagerTest,
                            public ::testing::WithParamInterface<PacingCase> {};

TEST_P(AdManagerPacingTest, AnInterstitialShowsWhenTheCountPassesTheDraw) {
    const PacingCase& c = GetParam();
    engine.LoadScene(kGameplay);
    SceneAdManager().minplaySessionWithoutAd = c.min;
    SceneAdManager().maxPlaySessionsWithoutAd = c.max;
    Frames(3);
    EXPECT_EQ(
        DeathsWithInterstitial(*AdManager::instance, Network(), 12, [this](int n) { Frames(n); }),
        c.shownAt);
}

// The upper bound is exclusive, so 3 to 4 gives the same deaths as always 3. A draw of 0 still
// lets one death pass, since the count must first reach 1.
INSTANTIATE_TEST_SUITE_P(FixedDraws, AdManagerPacingTest,
                         ::testing::Values(PacingCase{"always 3", 3, 3, {5, 10}},
                                           PacingCase{
                                               "3 to 4, the upper bound left out", 3, 4, {5, 10}},
                                           PacingCase{"always 4", 4, 4, {6, 12}},
                                           PacingCase{"always 0", 0, 0, {2, 4, 6, 8, 10, 12}}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// The authored bounds 3 and 5 draw 3 or 4, which makes gaps of 5 or 6 deaths, so 80 deaths should
// show at least 13 interstitials.
TEST_F(AdManagerTest, WithTheShippedBoundsAnInterstitialComesEveryFifthOrSixthDeath) {
    engine.LoadScene(kGameplay);
    Frames(3);
    const std::vector<int> shown =
        DeathsWithInterstitial(*AdManager::instance, Network(), 80, [this](int n) { Frames(n); });
    ASSERT_GE(shown.size(), 10u);
    std::vector<int> gaps{shown.front()};
    for (std::size_t i = 1; i < shown.size(); ++i)
        gaps.push_back(shown[i] - shown[i - 1]);
    for (int gap : gaps)
        EXPECT_TRUE(gap == 5 || gap == 6) << "an interstitial after " << gap << " deaths";
    // Both gaps must occur, or a draw stuck on one value would pass.
    EXPECT_NE(std::count(gaps.begin(), gaps.end(), 5), 0);
    EXPECT_NE(std::count(gaps.begin(), gaps.end(), 6), 0);
}

TEST_F(AdManagerTest, AfterFailedLoadsNothingIsRetriedAndPacingStillCountsAndResets) {
    engine.LoadScene(kGameplay);
    // Set before the first frame so that even the opening requests fail.
    scene().Find("Ads")->GetComponent<Halbrook::TestAdNetwork>()->failureRate = 1.0f;
    SceneAdManager().minplaySessionWithoutAd = 3;
    SceneAdManager().maxPlaySessionsWithoutAd = 3;
    // Ten seconds leave ample time for a retry to show up in the request list.
    Frames(40);
    AdManager& manager = *AdManager::instance;
    EXPECT_FALSE(manager.IsRewardVideoAvailable());
    EXPECT_FALSE(manager.TryToShowRewardVideo());

    std::vector<int> counts;
    for (int death = 1; death <= 6; ++death) {
        manager.TryToShowDeathAd();
        EXPECT_FALSE(Network().IsShowing());
        counts.push_back(manager.CurrentPlaySessionsWithoutAd());
    }
    Frames(40);
    // The fifth death is due an interstitial; none is loaded, yet the count goes back to 0 and
    // starts again.
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 0, 1}));
    EXPECT_EQ(LoadedUnits(), (Strings{"test-rewarded", "test-interstitial"}));
    EXPECT_EQ(reported, (Strings{"rewarded-failed-to-load", "interstitial-failed-to-load"}));
}

struct RewardCase {
    const char* what;
    int closeAfterFrames;  // after the show; 0: watched to its end
    bool revived;
    Strings reported;
};

class AdManagerRewardTest : public AdManagerTest,
                            public ::testing::WithParamInterface<RewardCase> {};

TEST_P(AdManagerRewardTest, TheRewardReachesTheDeathControllerOnlyAtTheVideosEnd) {
    const RewardCase& c = GetParam();
    engine.LoadScene(kGameplay);
    Frames(3);
    AdManager& manager = *AdManager::instance;
    ASSERT_EQ(manager.RewardListeners().Count(), 1u);
    ASSERT_TRUE(manager.RewardListeners().Contains(SceneDeathController()));
    reported.clear();

    ASSERT_TRUE(manager.TryToShowRewardVideo());
    // A second request is refused while the first video is on the screen.
    EXPECT_FALSE(manager.TryToShowRewardVideo());
    if (c.closeAfterFrames > 0) {
        // ClickClose runs a frame too, so for 19 this is 18 frames plus one: the click lands at
        // 4.75 s of the 5 s video.
        Frames(c.closeAfterFrames - 1);
        ClickClose();
    }
    // Covers what is left of the video and the 0.5 s load of its successor.
    Frames(24);

    EXPECT_EQ(reported, c.reported);
    EXPECT_EQ(RestartLabel() == "Revive!", c.revived);
    // The next video was requested and is ready for the next death.
    EXPECT_EQ(LoadedUnits(), (Strings{"test-rewarded", "test-interstitial", "test-rewarded"}));
    EXPECT_TRUE(manager.IsRewardVideoAvailable());
}

INSTANTIATE_TEST_SUITE_P(
    Watching, AdManagerRewardTest,
    ::testing::Values(RewardCase{"watched to its end",
                                 0,
                                 true,
                                 {"rewarded-shown", "rewarded-started", "rewarded-reward",
                                  "rewarded-closed", "rewarded-loaded"}},
                      RewardCase{"closed a quarter second before its end",
                                 19,
                                 false,
                                 {"rewarded-shown", "rewarded-started", "rewarded-closed",
                                  "rewarded-loaded"}}),
    [](const auto& info) { return info.param.revived ? "Watched" : "ClosedEarly"; });

TEST_F(AdManagerTest, AnInterstitialIsReplacedAndRequestedAgainAfterItCloses) {
    engine.LoadScene(kGameplay);
    Frames(3);
    AdManager& manager = *AdManager::instance;
    reported.clear();
    manager.ShowInterstitial();
    Frames(24);
    EXPECT_EQ(reported,
              (Strings{"interstitial-shown", "interstitial-closed", "interstitial-loaded"}));
    EXPECT_EQ(LoadedUnits(), (Strings{"test-rewarded", "test-interstitial", "test-interstitial"}));
    // Showing again proves that the replacement loaded and can be used.
    manager.ShowInterstitial();
    EXPECT_TRUE(Network().IsShowing());
}

TEST_F(AdManagerTest, AGameplaySceneLoadedAgainKeepsTheFirstManagerAndItsCount) {
    engine.LoadScene(kGameplay);
    Frames(3);
    AdManager* first = AdManager::instance;
    first->minplaySessionWithoutAd = 3;
    first->maxPlaySessionsWithoutAd = 3;
    // Brings the count to 3; the fourth death takes it to 4 and the fifth is due an interstitial.
    for (int death = 1; death <= 3; ++death)
        first->TryToShowDeathAd();
    engine.LoadScene(0);
    Frames(1);
    engine.LoadScene(kGameplay);
    // Until frames have run, the reloaded scene holds its own manager beside the one carried over.
    AdManager* second = &SceneAdManager();
    ASSERT_NE(second, first);
    // The new scene's death controller was bound to the registered manager.
    EXPECT_EQ(first->RewardListeners().Count(), 1u);
    EXPECT_TRUE(first->RewardListeners().Contains(SceneDeathController()));
    Frames(1);
    Frames(1);

    EXPECT_EQ(AdManager::instance, first);
    EXPECT_EQ(scene().FindComponents<AdManager>(), std::vector<AdManager*>{first});
    // The reload made the first manager request nothing again.
    EXPECT_EQ(LoadedUnits(), (Strings{"test-rewarded", "test-interstitial"}));
    // The fourth and fifth deaths. A count restarted by the reload would stand at 2 after them and
    // show nothing.
    first->TryToShowDeathAd();
    EXPECT_FALSE(Network().IsShowing());
    first->TryToShowDeathAd();
    EXPECT_TRUE(Network().IsShowing()) << "the fifth death of the session";

    Frames(24);
    ASSERT_TRUE(first->TryToShowRewardVideo());
    Frames(24);
    // The reward reaches the label of the new scene, though the first manager delivers it.
    EXPECT_EQ(RestartLabel(), "Revive!");
    EXPECT_TRUE(Halbrook::Log::Errors().empty()) << Halbrook::Log::Errors().front();
}

TEST_F(AdManagerTest, ARewardWithNoDeathControllerLeftIsReportedNotDelivered) {
    engine.LoadScene(kGameplay);
    Frames(3);
    AdManager& manager = *AdManager::instance;
    ASSERT_TRUE(manager.TryToShowRewardVideo());
    // The death controller goes with the gameplay scene, while the video plays on with the manager
    // that was carried over.
    engine.LoadScene(0);
    Frames(24);
    EXPECT_EQ(Halbrook::Log::Errors(),
              Strings{"Ads: a rewarded video granted its reward with no death controller to "
                      "receive it"});
}

TEST_F(AdManagerTest, NoHandlerOutlivesTheManager) {
    engine.LoadScene(0);
    // The network sits on an object of its own, so it survives the destruction of Ads below.
    Halbrook::GameObject& service = scene().CreateObject("Service");
    auto network = std::make_unique<Halbrook::TestAdNetwork>();
    network->loadDelay = 0.5f;
    network->rewardedVideoLength = 1.0f;
    Halbrook::TestAdNetwork& shared =
        *static_cast<Halbrook::TestAdNetwork*>(service.AddComponent(std::move(network)));
    Halbrook::Log::Clear();
    Halbrook::GameObject& ads = scene().CreateObject("Ads");
    AdManager& manager = *ads.AddComponent<AdManager>();
    manager.testRewardAdUnitID = "test-rewarded";
    manager.testInterstitialAdUnitID = "test-interstitial";
    manager.adService = &shared;
    Frames(1);
    ASSERT_EQ(AdManager::instance, &manager);

    // At most 0.25 s of loading has passed, so the 0.5 s loads are still under way when the
    // manager goes.
    scene().Destroy(ads);
    Frames(1);
    EXPECT_EQ(AdManager::instance, nullptr);
    // The shared rewarded video loads, shows and closes with nobody left to hear it.
    Frames(4);
    ASSERT_TRUE(shared.RewardedVideo().IsLoaded());
    shared.RewardedVideo().Show();
    // Two seconds, twice the length set for the video.
    Frames(8);
    // Not even the loads are reported, as they finished after the manager was destroyed.
    EXPECT_TRUE(reported.empty()) << reported.front();
    EXPECT_FALSE(shared.IsShowing());
}

}  // namespace
