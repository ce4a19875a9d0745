/*
 * Checks when loads complete or fail, which events reach the game and in which frame, and how
 * advertisements close, count down, are destroyed or are copied. A test builds the network with
 * MakeNetwork, requests and shows advertisements, steps the engine by quarter-second frames and
 * compares the log with exact strings. Inside a frame FrameCount() is that frame's index from 0,
 * and afterwards the number of frames run, so an event delivered in the frame at 0.75 s is logged
 * @2. Handlers are subscribed before the frame expected to deliver their event.
 */
#include "platform/ads/test_ad_network.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "test_ad_network_fixture.h"

namespace Halbrook {
namespace {

using Testing::AdEventLog;
using Strings = std::vector<std::string>;

class TestAdNetworkTest : public Testing::TestAdNetworkFixture {};

// loadedFrame is the number of frames run once the load is seen, so the event is logged one lower.
// A 1.1 s delay requested at 0.25 s is due at 1.35 s; frame 5, at 1.5 s, is the first to reach it,
// and six frames have then run.
struct LoadTimingCase {
    const char* what;
    float loadDelay;
    float timeScale;
    int64_t loadedFrame;  // requested after frame 0, at 0.25 s
};

class TestAdNetworkLoadTimingTest : public TestAdNetworkTest,
                                    public ::testing::WithParamInterface<LoadTimingCase> {};

TEST_P(TestAdNetworkLoadTimingTest, ALoadCompletesInTheFirstFrameAtOrAfterItsDelay) {
    const LoadTimingCase& c = GetParam();
    TestAdNetwork& network = MakeNetwork([&](TestAdNetwork& n) { n.loadDelay = c.loadDelay; });
    network.Initialize("app");
    IRewardedVideoAd& video = network.RewardedVideo();
    events.Listen(video, "video");
    Frames(1);
    // A scale of 0 stops game time, so the paused case passes only if the load's delay runs on
    // unscaled time.
    engine.GetTime().timeScale = c.timeScale;
    video.LoadAd(AdRequest::ForTestDevice("device"), "unit");

    // Checked before each further frame, so a load that completes too early is caught here and a
    // late one after the loop.
    while (FrameCount() < c.loadedFrame) {
        EXPECT_FALSE(video.IsLoaded()) << "frame " << FrameCount();
        Frames(1);
    }
    EXPECT_TRUE(video.IsLoaded());
    EXPECT_EQ(events.What(), Strings{"video Loaded @" + std::to_string(c.loadedFrame - 1)});
}

INSTANTIATE_TEST_SUITE_P(
    Delays, TestAdNetworkLoadTimingTest,
    ::testing::Values(LoadTimingCase{"the shipped half second", 0.5f, 1.0f, 3},
                      LoadTimingCase{"no delay: the next frame", 0.0f, 1.0f, 2},
                      LoadTimingCase{"a delay between frames", 1.1f, 1.0f, 6},
                      LoadTimingCase{"a paused game still loads", 0.5f, 0.0f, 3}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// No frame is run: a request is recorded by LoadAd itself, before its outcome is known. Both kinds
// of advertisement share one list, in the order of the calls.
TEST_F(TestAdNetworkTest, EveryLoadIsRecordedWithItsUnitAndTestDevice) {
    TestAdNetwork& network = MakeNetwork();
    network.Initialize("app-id");
    auto interstitial = network.CreateInterstitial("interstitial-unit");
    interstitial->LoadAd(AdRequest::ForTestDevice("device-1"));
    network.RewardedVideo().LoadAd(AdRequest::ForTestDevice("device-2"), "video-unit");

    EXPECT_EQ(network.AppId(), "app-id");
    ASSERT_EQ(network.Loads().size(), 2u);
    EXPECT_EQ(network.Loads()[0].adUnitId, "interstitial-unit");
    EXPECT_EQ(network.Loads()[0].request.testDevices, Strings{"device-1"});
    EXPECT_EQ(network.Loads()[1].adUnitId, "video-unit");
    EXPECT_EQ(network.Loads()[1].request.testDevices, Strings{"device-2"});
}

// Loads one advertisement after another and writes down what reached the game, when.
Strings LoadSeries(Testing::TestAdScene& ads) {
    // failureSeed stays at the 11 that MakeNetwork sets, so each call of this function starts from
    // the same seed.
    TestAdNetwork& network = ads.MakeNetwork([](TestAdNetwork& n) { n.failureRate = 0.5f; });
    network.Initialize("app");
    IRewardedVideoAd& video = network.RewardedVideo();
    ads.events.Listen(video, "video");
    for (int i = 0; i < 20; ++i) {
        video.LoadAd(AdRequest::ForTestDevice("device"), "unit");
        // Counted after the request: the wait ends with the Loaded or FailedToLoad entry a later
        // frame brings. An event delivered inside LoadAd would be missed here and the loop would
        // not end.
        const std::size_t before = ads.events.entries.size();
        while (ads.events.entries.size() == before)
            ads.Frames(1);
    }
    return ads.events.What();
}

// Each scene has an engine and a frame count of its own, so equal strings mean equal frames as
// well as equal outcomes. Some of the 20 loads must fail and some succeed, or the match would say
// little about the seed.
TEST(TestAdNetworkRunsTest, ASeedGivesTheSameFailuresInTheSameFramesEveryRun) {
    Testing::TestAdScene first;
    Testing::TestAdScene second;
    const Strings series = LoadSeries(first);
    EXPECT_EQ(LoadSeries(second), series);

    int failed = 0;
    for (const std::string& what : series)
        failed += what.find("FailedToLoad") != std::string::npos ? 1 : 0;
    EXPECT_GT(failed, 0);
    EXPECT_LT(failed, 20);
}

TEST_F(TestAdNetworkTest, HandlersRunOnTheMainThreadNeverOnTheWorker) {
    TestAdNetwork& network = MakeNetwork([](TestAdNetwork& n) { n.failureRate = 0.5f; });
    network.Initialize("app");
    IRewardedVideoAd& video = network.RewardedVideo();
    events.Listen(video, "video");
    auto interstitial = network.CreateInterstitial("unit");
    events.Listen(*interstitial, "interstitial");
    for (int i = 0; i < 6; ++i) {
        video.LoadAd(AdRequest::ForTestDevice("device"), "unit");
        interstitial->LoadAd(AdRequest::ForTestDevice("device"));
        Frames(3);
    }
    // A load may fail at this rate, so the request is repeated until there is a video to show.
    video.LoadAd(AdRequest::ForTestDevice("device"), "unit");
    while (!video.IsLoaded()) {
        Frames(3);
        if (!video.IsLoaded()) video.LoadAd(AdRequest::ForTestDevice("device"), "unit");
    }
    video.Show();
    // 30 frames are 7.5 s, longer than the 5 s video, so the events of its end are logged too.
    Frames(30);

    // The worker must exist and differ from this thread, or the comparison below would show
    // nothing. The six rounds request 12 loads, so more than 12 entries means later events were
    // logged as well.
    const std::thread::id worker = network.WorkerThreadId();
    ASSERT_NE(worker, std::thread::id{});
    ASSERT_NE(worker, std::this_thread::get_id());
    ASSERT_GT(events.entries.size(), 12u);
    for (const AdEventLog::Entry& entry : events.entries)
        EXPECT_EQ(entry.thread, std::this_thread::get_id()) << entry.what;
}

// Clicks are counted from the show, which follows frame 1: a click after 19 frames lands in frame
// 20, at 5.25 s, and one after 20 lands in frame 21, at 5.5 s, as the video ends.
struct RewardedCase {
    const char* what;
    int clickAfterFrames;  // after the show; 0: never
    Strings expected;
};

class TestAdNetworkRewardedTest : public TestAdNetworkTest,
                                  public ::testing::WithParamInterface<RewardedCase> {};

TEST_P(TestAdNetworkRewardedTest, TheRewardComesOnlyWhenTheVideoPlayedToItsEnd) {
    const RewardedCase& c = GetParam();
    TestAdNetwork& network = MakeNetwork();
    network.Initialize("app");
    IRewardedVideoAd& video = network.RewardedVideo();
    video.LoadAd(AdRequest::ForTestDevice("device"), "unit");
    Frames(2);
    ASSERT_TRUE(video.IsLoaded());
    // Subscribed after the load has completed, so the expected lists begin with Opening.
    events.Listen(video, "video");

    video.Show();  // after frame 1, at 0.5 s
    EXPECT_FALSE(video.IsLoaded());
    EXPECT_TRUE(network.IsShowing());
    Frames(1);
    EXPECT_TRUE(ScreenShows());
    EXPECT_EQ(label->text, "Test rewarded video");
    if (c.clickAfterFrames > 0) {
        // One frame has run since the show and ClickClose runs another, hence the 2: for 19 that
        // makes 1 + 17 + 1 frames.
        Frames(c.clickAfterFrames - 2);
        ClickClose();
    }
    Frames(30);
    EXPECT_EQ(events.What(), c.expected);
    EXPECT_FALSE(ScreenShows());
    EXPECT_FALSE(network.IsShowing());
}

// A click a quarter second early costs the reward, but one in the very frame of the end does not:
// the finished video wins over the click, and Rewarded still comes before Closed.
INSTANTIATE_TEST_SUITE_P(Closing, TestAdNetworkRewardedTest,
                         ::testing::Values(
                             // 5 s after 0.5 s: frame 21, at 5.5 s.
                             RewardedCase{"played to its end",
                                          0,
                                          {"video Opening @2", "video Started @2",
                                           "video Rewarded @21", "video Closed @21"}},
                             RewardedCase{
                                 "closed a quarter second early",
                                 19,
                                 {"video Opening @2", "video Started @2", "video Closed @20"}},
                             RewardedCase{"closed as it ends",
                                          20,
                                          {"video Opening @2", "video Started @2",
                                           "video Rewarded @21", "video Closed @21"}}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(TestAdNetworkTest, TheVideoCountsDownTheSecondsToItsReward) {
    Text* timeLeft = nullptr;
    // This function runs before the network is added to its object, so the text is already set
    // when the component wakes.
    TestAdNetwork& network = MakeNetwork([&](TestAdNetwork& settings) {
        timeLeft = engine.ActiveScene()->CreateObject("AdTimeLeft").AddComponent<Text>();
        settings.timeLeftText = timeLeft;
    });
    network.Initialize("app");
    IRewardedVideoAd& video = network.RewardedVideo();
    video.LoadAd(AdRequest::ForTestDevice("device"), "unit");
    Frames(2);
    ASSERT_TRUE(video.IsLoaded());
    video.Show();
    EXPECT_EQ(timeLeft->text, "Reward in 5 s");
    // Quarter-second frames: a second and a quarter in, four seconds (rounded up) are left.
    Frames(5);
    EXPECT_EQ(timeLeft->text, "Reward in 4 s");
    // Seventeen frames in, 4.25 s have passed and the 0.75 s left round up to 1.
    Frames(12);
    EXPECT_EQ(timeLeft->text, "Reward in 1 s");
}

// A click after 7 frames lands in frame 8, 1.75 s after the show and short of the 2 s wait, so the
// advertisement runs on to frame 21. One after 9 frames lands in frame 10, 2.25 s in, and closes
// it there.
struct InterstitialCase {
    const char* what;
    int clickAfterFrames;  // after the show; 0: never
    int64_t closedFrame;
};

class TestAdNetworkInterstitialTest : public TestAdNetworkTest,
                                      public ::testing::WithParamInterface<InterstitialCase> {};

TEST_P(TestAdNetworkInterstitialTest, ClosesOnTheButtonOnlyAfterItsWaitAndByItselfLater) {
    const InterstitialCase& c = GetParam();
    TestAdNetwork& network = MakeNetwork();
    network.Initialize("app");
    auto interstitial = network.CreateInterstitial("unit");
    interstitial->LoadAd(AdRequest::ForTestDevice("device"));
    Frames(2);
    events.Listen(*interstitial, "ad");
    interstitial->Show();  // at 0.5 s
    Frames(1);
    EXPECT_EQ(label->text, "Test advertisement");
    // The button is disabled during the wait, and a click made then is dropped, not kept until the
    // wait is over.
    EXPECT_FALSE(closeButton->interactable);
    if (c.clickAfterFrames > 0) {
        Frames(c.clickAfterFrames - 2);
        ClickClose();
    }
    Frames(30);
    EXPECT_EQ(events.What(),
              (Strings{"ad Opening @2", "ad Closed @" + std::to_string(c.closedFrame)}));
    EXPECT_FALSE(ScreenShows());
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(Log::Errors().empty()) << Log::Errors().front();
}

INSTANTIATE_TEST_SUITE_P(
    Closing, TestAdNetworkInterstitialTest,
    ::testing::Values(InterstitialCase{"the button before 2 s does nothing", 7, 21},
                      InterstitialCase{"the button after 2 s closes it", 9, 10},
                      InterstitialCase{"untouched, it closes after 5 s", 0, 21}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// A handler here destroys the advertisement whose event it is handling. Without a delay the first
// one loads in frame 0 and is shown at 0.25 s, so its 5 s end in frame 20; frame 21, the last one
// run, delivers the new load.
TEST_F(TestAdNetworkTest, AnInterstitialReplacedFromItsClosedHandlerGoesQuietly) {
    TestAdNetwork& network = MakeNetwork([](TestAdNetwork& n) { n.loadDelay = 0.0f; });
    network.Initialize("app");
    std::unique_ptr<IInterstitialAd> interstitial = network.CreateInterstitial("unit");
    interstitial->LoadAd(AdRequest::ForTestDevice("device"));
    Frames(1);
    Strings calls;
    // Kept on the test's stack, outside the subscribed handler: the assignment destroys the old
    // advertisement while its handler runs, and the lines after it still need their captures.
    std::function<void()> replace = [&] {
        interstitial = network.CreateInterstitial("unit");
        interstitial->Subscribe(AdEvent::Loaded,
                                [&](const AdEventArgs&) { calls.push_back("new loaded"); });
        interstitial->LoadAd(AdRequest::ForTestDevice("device"));
    };
    interstitial->Subscribe(AdEvent::Closed, [&](const AdEventArgs&) {
        calls.push_back("closed @" + std::to_string(FrameCount()));
        replace();
    });
    // Subscribed after the replacing handler, so its turn would come next; its advertisement is
    // gone by then and it must stay silent.
    interstitial->Subscribe(AdEvent::Closed,
                            [&](const AdEventArgs&) { calls.push_back("old handler after"); });
    interstitial->Show();
    Frames(21);

    // The new one's load, requested while the old one's event was delivered, waits a frame.
    EXPECT_EQ(calls, (Strings{"closed @20", "new loaded"}));
    EXPECT_TRUE(interstitial->IsLoaded());
}

// Both loads would be due in frame 1, at 0.5 s. The first request is still pending when its
// advertisement is destroyed, and its completion must not reach the old handlers.
TEST_F(TestAdNetworkTest, AnAdvertisementDestroyedBeforeItsLoadHearsNothing) {
    TestAdNetwork& network = MakeNetwork();
    network.Initialize("app");
    auto doomed = network.CreateInterstitial("unit");
    events.Listen(*doomed, "doomed");
    doomed->LoadAd(AdRequest::ForTestDevice("device"));
    doomed.reset();
    auto kept = network.CreateInterstitial("unit");
    events.Listen(*kept, "kept");
    kept->LoadAd(AdRequest::ForTestDevice("device"));
    Frames(4);
    EXPECT_EQ(events.What(), Strings{"kept Loaded @1"});
}

TEST_F(TestAdNetworkTest, AnAdvertisementOutlivingTheNetworkDoesNothing) {
    TestAdNetwork& network = MakeNetwork();
    network.Initialize("app");
    auto interstitial = network.CreateInterstitial("unit");
    interstitial->LoadAd(AdRequest::ForTestDevice("device"));
    Frames(3);
    ASSERT_TRUE(interstitial->IsLoaded());
    // After this the network reference no longer names a live object; the test goes on using only
    // the advertisement, which it owns itself.
    engine.ActiveScene()->Destroy(network.GetGameObject());
    Frames(1);
    EXPECT_FALSE(interstitial->IsLoaded());
    interstitial->Show();
    interstitial->LoadAd(AdRequest::ForTestDevice("device"));
    EXPECT_FALSE(interstitial->Unsubscribe(1));
}

TEST_F(TestAdNetworkTest, ACopyHasTheSettingsAndAdvertisementsLoadsAndAWorkerOfItsOwn) {
    TestAdNetwork& network = MakeNetwork();
    network.Initialize("app");
    IRewardedVideoAd& video = network.RewardedVideo();
    events.Listen(video, "original");
    video.LoadAd(AdRequest::ForTestDevice("device"), "unit");
    Frames(3);
    video.Show();
    ASSERT_TRUE(network.IsShowing());

    // Copied while the original is initialised, has a load on record and is showing, so state
    // wrongly carried over would be visible in the copy.
    TestAdNetwork& copy =
        *engine.ActiveScene()->Instantiate(network.GetGameObject()).GetComponent<TestAdNetwork>();
    EXPECT_EQ(copy.rewardedVideoText, network.rewardedVideoText);
    EXPECT_FALSE(copy.IsInitialized());
    EXPECT_TRUE(copy.Loads().empty());
    EXPECT_FALSE(copy.IsShowing());
    IRewardedVideoAd& copyVideo = copy.RewardedVideo();
    EXPECT_NE(&copyVideo, &video);
    EXPECT_FALSE(copyVideo.IsLoaded());

    copy.Initialize("app");
    EXPECT_NE(copy.WorkerThreadId(), network.WorkerThreadId());
    events.Listen(copyVideo, "copy");
    copyVideo.LoadAd(AdRequest::ForTestDevice("device"), "unit");
    Frames(3);
    EXPECT_EQ(events.What(), (Strings{"original Loaded @1", "original Opening @3",
                                      "original Started @3", "copy Loaded @4"}));
    // Six frames make 1.5 s, well before the original's video ends at 5.75 s, so it must still be
    // showing, and the copy's load must not be in its list.
    EXPECT_TRUE(network.IsShowing());
    EXPECT_EQ(network.Loads().size(), 1u);
}

// The failure arrives as an ordinary event in frame 0, without waiting for the 0.5 s loadDelay,
// while the log gives the cause.
TEST_F(TestAdNetworkTest, ALoadBeforeInitialisingFailsWithAnError) {
    TestAdNetwork& network = MakeNetwork();
    IRewardedVideoAd& video = network.RewardedVideo();
    events.Listen(video, "video");
    video.LoadAd(AdRequest::ForTestDevice("device"), "unit");
    Frames(1);
    EXPECT_EQ(events.What(), Strings{"video FailedToLoad @0"});
    EXPECT_EQ(Log::Errors(),
              Strings{"TestAdNetwork on 'Ads': a rewarded video was requested before the "
                      "service was initialised"});
}

// spoil is a plain function pointer, so the lambdas given for it cannot capture. error is the
// whole message, with numbers to six decimals: 1.5 reads 1.500000.
struct SettingsCase {
    const char* what;
    void (*spoil)(TestAdNetwork&);
    const char* error;
};

class TestAdNetworkSettingsTest : public TestAdNetworkTest,
                                  public ::testing::WithParamInterface<SettingsCase> {};

TEST_P(TestAdNetworkSettingsTest, ABadSettingIsReportedWithItsObjectAndField) {
    // No frame follows, so the report must come while the network is being added. The fixture
    // cleared the log first, so the exact comparison also rules out further errors.
    MakeNetwork(GetParam().spoil);
    EXPECT_EQ(Log::Errors(), Strings{GetParam().error});
}

INSTANTIATE_TEST_SUITE_P(
    Settings, TestAdNetworkSettingsTest,
    ::testing::Values(
        SettingsCase{"rate", [](TestAdNetwork& n) { n.failureRate = 1.5f; },
                     "TestAdNetwork on 'Ads': failureRate is 1.500000, not a rate from 0 to 1"},
        SettingsCase{"delay", [](TestAdNetwork& n) { n.loadDelay = -1.0f; },
                     "TestAdNetwork on 'Ads': loadDelay is -1.000000, a negative number of "
                     "seconds"},
        SettingsCase{"screen", [](TestAdNetwork& n) { n.adScreen = nullptr; },
                     "TestAdNetwork on 'Ads': adScreen is not set: advertisements show "
                     "nothing"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

}  // namespace
}  // namespace Halbrook
