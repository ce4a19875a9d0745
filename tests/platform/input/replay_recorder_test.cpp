#include "platform/input/replay_recorder.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/input/replay_source.h"
#include "replay_test_support.h"

namespace Halbrook {
namespace {

using Testing::ParseReplay;
using Testing::SameInput;

// Numbers that only survive text exactly when written in full: thirds, tiny values (down to
// the smallest denormal), huge ones, a negative zero. Lines within a frame are in the
// recorder's order.
constexpr const char* kSession =
    "0 time 0.016666668\n"
    "0 screen 1080 1920\n"
    "0 touch began 540.3333 200.1\n"
    "1 time 0.033333335\n"
    "1 tilt 0.1\n"
    "1 device touch\n"
    "1 touch moved 540.6667 -0\n"
    "1 touch stationary 1e-45 1e-07\n"
    "2 tilt 0.1 -0 0\n"
    "2 mouse down 3.4028235e+38 1.1754944e-38\n"
    "2 mouse held 3.4028235e+38 1.1754944e-38\n"
    "5 touch ended 1 2\n"
    "5 mouse up 0.3 0.7\n"
    "5 click Play Button\n"
    "5 click Play Button\n"
    "5 back\n"
    "5 focus lost\n"
    "6 focus lost\n"
    "7 device desktop\n"
    "9 time 1e-07\n"
    "9 screen 1920 1080 90 0 90 40.5\n"
    "9 tilt 0\n"
    "12 tilt -0.71428573 0.5 -9.81\n"
    "15 click NextButton\n"
    "15 text trainSpeedInp 1 250.5\n"
    "16 text emptyInp \n";

// A frame's length when the script gives none.
constexpr float kFrameSeconds = 1.0f / 60.0f;

std::string Record(const ReplayScript& script, int64_t frames) {
    ReplaySource source(script);
    std::ostringstream out;
    ReplayRecorder recorder(out);
    InputState state;
    for (int64_t frame = 0; frame < frames; ++frame) {
        source.Fill(frame, state);
        // The loop plays a replay on the screen it recorded.
        if (const std::optional<RecordedScreen> screen = source.Screen(frame)) {
            state.screenWidth = screen->width;
            state.screenHeight = screen->height;
            state.safeArea = screen->safeArea;
        }
        recorder.Record(frame, state, source.FrameSeconds(frame).value_or(kFrameSeconds));
    }
    return out.str();
}

TEST(ReplayRecorderTest, ARecordedReplayReplaysExactly) {
    const ReplayScript original = ParseReplay(kSession);
    const std::string recorded = Record(original, 20);
    const ReplayScript again = ParseReplay(recorded, "recorded.txt");
    EXPECT_EQ(again.Events(), original.Events()) << recorded;

    ReplaySource first(original);
    ReplaySource second(again);
    InputState a;
    InputState b;
    for (int64_t frame = 0; frame < 20; ++frame) {
        first.Fill(frame, a);
        second.Fill(frame, b);
        EXPECT_TRUE(SameInput(a, b)) << "frame " << frame;
        EXPECT_EQ(first.FrameSeconds(frame), second.FrameSeconds(frame)) << "frame " << frame;
        EXPECT_EQ(first.Screen(frame), second.Screen(frame)) << "frame " << frame;
    }
}

TEST(ReplayRecorderTest, WritesOnlyFramesWithSomethingToSay) {
    const std::string recorded = Record(
        ParseReplay("3 tilt 0.5\n4 tilt 0.5\n5 device desktop\n6 device touch\n7 device touch\n"
                    "8 back\n"),
        10);
    // The desktop is the device in force before the first line that names one; the screen
    // is said once, at the start.
    EXPECT_EQ(recorded,
              "0 time 0.016666668\n0 screen 1080 1920\n3 tilt 0.5\n6 device touch\n8 back\n");
}

TEST(ReplayRecorderTest, AFileInAnyOrderRecordsToTheSameFrames) {
    const ReplayScript shuffled = ParseReplay(
        "4 focus lost\n4 back\n4 click Pause\n4 mouse up 1 1\n4 touch began 1 1\n4 tilt 2\n"
        "4 device touch\n4 touch ended 3 3\n");
    EXPECT_EQ(Record(shuffled, 5),
              "0 time 0.016666668\n0 screen 1080 1920\n4 tilt 2\n4 device touch\n"
              "4 touch began 1 1\n"
              "4 touch ended 3 3\n4 mouse up 1 1\n4 click Pause\n4 back\n4 focus lost\n");
}

TEST(ReplayRecorderTest, FramesMustIncrease) {
    std::ostringstream out;
    ReplayRecorder recorder(out);
    InputState state;
    recorder.Record(3, state, kFrameSeconds);
    EXPECT_THROW(recorder.Record(3, state, kFrameSeconds), std::invalid_argument);
    EXPECT_THROW(recorder.Record(2, state, kFrameSeconds), std::invalid_argument);
}

TEST(ReplayRecorderTest, AnEventTheFormatCannotCarryIsLeftOutWithAnError) {
    Log::SetEcho(false);
    Log::Clear();
    std::ostringstream out;
    ReplayRecorder recorder(out);
    InputState state;
    state.clicks = {"Bad#Name", " Padded", "Good"};
    state.textEntries = {{"Two words", "1"}, {"hashInp", "1#2"}, {"goodInp", "2.5"}};
    state.touches.push_back({TouchPhase::Began, {std::numeric_limits<float>::quiet_NaN(), 0}});
    recorder.Record(0, state, kFrameSeconds);
    Log::SetEcho(true);
    EXPECT_EQ(out.str(),
              "0 time 0.016666668\n0 screen 1080 1920\n0 click Good\n0 text goodInp 2.5\n");
    EXPECT_EQ(Log::Errors().size(), 5u);
    // What was written still reads.
    EXPECT_EQ(ParseReplay(out.str()).Events().size(), 4u);
}

}  // namespace
}  // namespace Halbrook
