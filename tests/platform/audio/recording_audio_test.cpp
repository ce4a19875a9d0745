/*
 * Checks the audio service that writes calls down for tests to inspect: events, parameters and
 * stops go into one record in call order, and an observer hears them as they are made. The queries
 * for posted names, last parameter values and stop counts are compared with that record. The
 * capacity cases drive a bounded record past its size and check that the oldest calls are the ones
 * dropped.
 */
#include "platform/audio/recording_audio.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/engine.h"

namespace Halbrook {
namespace {

class RecordingAudioTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine.RegisterScene(1, [](Scene&) {});
        engine.LoadScene(1);
    }
    Scene& scene() { return *engine.ActiveScene(); }

    RecordingAudio audio;
    // Declared after audio, whose address it is given: members are destroyed in reverse order, so
    // the recorder outlives the engine.
    Engine engine{EngineServices{&audio, nullptr, nullptr}};
};

// Three kinds of call share one sequence, so an index counts them all. A post without a source has
// an empty name and a null pointer; a parameter set twice reports its later value, 7.0, and one
// that was not set gives nullopt.
TEST_F(RecordingAudioTest, KeepsEveryCallInOrder) {
    GameObject& camera = scene().CreateObject("Main Camera");
    GameObject& speaker = scene().CreateObject("Speaker", &camera);
    audio.PostEvent("Play_GameplayMusic", &speaker);
    audio.SetParameter("Skate_Speed", 3.5f);
    audio.PostEvent("Play_UI_Click", nullptr);
    audio.StopAll();
    audio.SetParameter("Skate_Speed", 7.0f);
    audio.PostEvent("Play_Death", &camera);

    const auto& calls = audio.Calls();
    ASSERT_EQ(calls.size(), 6u);
    EXPECT_EQ(calls[0].kind, AudioCallKind::PostEvent);
    EXPECT_EQ(calls[0].sourceName, "Speaker");
    EXPECT_EQ(calls[0].source, &speaker);
    EXPECT_EQ(calls[1].kind, AudioCallKind::SetParameter);
    EXPECT_EQ(calls[1].value, 3.5f);
    EXPECT_EQ(calls[2].sourceName, "");
    EXPECT_EQ(calls[2].source, nullptr);
    EXPECT_EQ(calls[3].kind, AudioCallKind::StopAll);
    EXPECT_EQ(calls[5].sourceName, "Main Camera");

    EXPECT_EQ(audio.PostedEventNames(),
              (std::vector<std::string>{"Play_GameplayMusic", "Play_UI_Click", "Play_Death"}));
    EXPECT_EQ(audio.PostedEvents().size(), 3u);
    EXPECT_EQ(audio.LastParameterValue("Skate_Speed"), 7.0f);
    EXPECT_EQ(audio.LastParameterValue("Sound_Pitch"), std::nullopt);
    EXPECT_EQ(audio.StopAllCount(), 1);
}

// The name is stored as text when the event is posted, so renaming the object later does not
// rewrite the record.
TEST_F(RecordingAudioTest, KeepsTheSourceNameItHadWhenTheEventWasPosted) {
    GameObject& coin = scene().CreateObject("Coin");
    audio.PostEvent("Play_Coin", &coin);
    coin.SetName("Coin (pooled)");
    EXPECT_EQ(audio.Calls()[0].sourceName, "Coin");
}

TEST_F(RecordingAudioTest, TheObserverHearsEachCallAsItIsMade) {
    std::vector<std::string> heard;
    // The nested post calls this observer again before the outer call returns. Play_Train must
    // already be recorded by then, or Stop_Train would come first in the names checked below; the
    // test on the name keeps the nesting to one level.
    audio.SetObserver([&](const AudioCall& call) {
        heard.push_back(call.name + "@" + call.sourceName);
        // A listener that reacts with another call must not disturb the record.
        if (call.name == "Play_Train") audio.PostEvent("Stop_Train", nullptr);
    });
    GameObject& train = scene().CreateObject("Train");
    audio.PostEvent("Play_Train", &train);
    audio.SetParameter("Sound_Pitch", 1.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"Play_Train@Train", "Stop_Train@", "Sound_Pitch@"}));
    EXPECT_EQ(audio.PostedEventNames(), (std::vector<std::string>{"Play_Train", "Stop_Train"}));

    // An empty function removes the observer, so the StopAll after it leaves the count at 3.
    audio.SetObserver({});
    audio.StopAll();
    EXPECT_EQ(heard.size(), 3u);
}

// The StopAll that follows the numbered calls takes a place too. With capacity 4 and 7 calls,
// eight are made and the last four stay: 5, 6, 7 and the stop. Capacity 1 keeps just the stop, and
// capacity 0 keeps nothing.
struct CapacityCase {
    std::size_t capacity;
    int calls;
    // The values of the kept calls, oldest first.
    std::vector<float> kept;
};

class RecordingAudioCapacityTest : public ::testing::TestWithParam<CapacityCase> {};

// Each call sets "Step" to its number; the ring keeps the latest ones in order, however often
// it has come round, and the observer hears every call whatever is kept.
TEST_P(RecordingAudioCapacityTest, KeepsTheLatestCallsInOrder) {
    RecordingAudio audio(GetParam().capacity);
    std::vector<AudioCallKind> heard;
    audio.SetObserver([&](const AudioCall& call) { heard.push_back(call.kind); });
    for (int step = 1; step <= GetParam().calls; ++step)
        audio.SetParameter("Step", static_cast<float>(step));
    audio.StopAll();

    std::vector<float> kept;
    for (const AudioCall& call : audio.Calls()) {
        if (call.kind == AudioCallKind::SetParameter) kept.push_back(call.value);
    }
    EXPECT_EQ(kept, GetParam().kept);
    // One more than the numbered calls, for the stop, and the same at capacity 0: hearing a call
    // does not depend on storing it.
    ASSERT_EQ(heard.size(), static_cast<std::size_t>(GetParam().calls + 1));
    EXPECT_EQ(heard.back(), AudioCallKind::StopAll);
    EXPECT_EQ(audio.StopAllCount(), GetParam().capacity > 0 ? 1 : 0);
    if (!kept.empty()) {
        EXPECT_EQ(audio.LastParameterValue("Step"), kept.back());
    }

    // The capacity outlasts Clear, so a ring that has wrapped takes new calls again and one of
    // size 0 still keeps none.
    audio.Clear();
    EXPECT_TRUE(audio.Calls().empty());
    audio.SetParameter("Step", 99.0f);
    EXPECT_EQ(audio.Calls().size(), GetParam().capacity > 0 ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Ring, RecordingAudioCapacityTest,
                         ::testing::Values(CapacityCase{8, 3, {1, 2, 3}},
                                           CapacityCase{4, 3, {1, 2, 3}},
                                           CapacityCase{4, 7, {5, 6, 7}},
                                           CapacityCase{3, 11, {10, 11}}, CapacityCase{1, 5, {}},
                                           CapacityCase{0, 5, {}}));

}  // namespace
}  // namespace Halbrook
