// "A bug report is a replay" for a live session too: a session played on a front end whose
// frames last unevenly, as a window's do, is recorded; the game replays the recording headless,
// at its own fixed --dt, to the same report byte for byte, a pause for a lost focus included.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/game_session.h"
#include "app/run_report.h"
#include "app/session_input.h"
#include "headless_run_support.h"
#include "platform/audio/recording_audio.h"
#include "platform/input/replay_source.h"
#include "platform/prefs/sqlite_prefs.h"
#include "platform/prefs/temp_directory.h"
#include "platform/runtime/front_end.h"

namespace Halbrook {
namespace {

// What the player's device does besides the script's input, as the window hands it over.
struct LiveDevice {
    bool touchScreen = false;
    // The first frame after the window came back from the background; none when it stayed.
    int64_t focusLostFrame = -1;
};

// A player's device: the input of a script, in frames that last unevenly (a hitch included).
class UnevenFrontEnd final : public FrontEnd {
  public:
    UnevenFrontEnd(const std::string& script, LiveDevice device)
        : script_(Parse(script)), device_(device) {}

    State Poll() override { return State::Running; }
    float FrameSeconds() override {
        static constexpr float kSeconds[] = {1.0f / 60.0f, 1.0f / 30.0f, 1.0f / 144.0f, 0.05f,
                                             0.0081f};
        return kSeconds[frames_++ % std::size(kSeconds)];
    }
    ScreenSize Screen() override { return {1080, 1920, {}}; }
    void FillInput(int64_t frame, const Scene&, InputState& input) override {
        script_.Fill(frame, input);
        input.touchScreen = device_.touchScreen;
        input.focusLost = frame == device_.focusLostFrame;
    }
    void SceneLoaded(Scene&) override {}
    void Draw(Scene&) override {}
    bool Present(int64_t) override { return true; }
    void Pace(std::optional<double>) override {}

  private:
    static ReplaySource Parse(const std::string& script) {
        std::istringstream text(script);
        return ReplaySource(ReplayScript::Parse(text, "device"));
    }

    ReplaySource script_;
    LiveDevice device_;
    std::size_t frames_ = 0;
};

struct LiveSession {
    std::string report;
    std::string recorded;  // the replay --record wrote
};

// Plays `frames` frames of the gameplay scene with seed "live" on the device, recorded.
LiveSession PlayLive(const std::string& script, LiveDevice device, long frames) {
    const Testing::TempDirectory directory;
    App::Options options;
    options.headless = true;
    options.scene = 1;
    options.seed = "live";
    options.recordPath = directory.File("live.replay");
    options.prefsPath = directory.File("prefs.db");

    LiveSession live;
    {
        RecordingAudio audio;
        SqlitePrefs prefs(options.prefsPath);
        App::GameSession session(options, audio, prefs);
        App::RunReport report(session.GetEngine(), audio);
        const std::unique_ptr<App::SessionInput> input = App::SessionInput::Open(options);
        EXPECT_TRUE(input);
        if (!input) return live;
        UnevenFrontEnd frontEnd(script, device);
        EXPECT_EQ(session.Play(frontEnd, *input, frames), 0);
        EXPECT_TRUE(input->FinishRecording(options));
        live.report = report.ToJson();
    }
    std::ifstream in(options.recordPath);
    live.recorded.assign(std::istreambuf_iterator<char>(in), {});
    return live;
}

// The replay's text without the lines that hold `word`.
std::string WithoutLines(const std::string& replay, const std::string& word) {
    std::string kept;
    std::istringstream lines(replay);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(word) == std::string::npos) kept += line + "\n";
    }
    return kept;
}

std::vector<std::string> ReplayArguments(long frames) {
    return {"--scene", "1", "--seed", "live", "--frames", std::to_string(frames)};
}

TEST(LiveSessionReplayTest, ARecordedLiveSessionReplaysToTheSameReport) {
    constexpr long kFrames = 300;
    const LiveSession live =
        PlayLive(std::string(Testing::kOneFling) + "40 tilt 0.7\n120 tilt -0.4\n", {}, kFrames);
    const std::string& recorded = live.recorded;
    EXPECT_NE(recorded.find("1 time 0.033333335\n"), std::string::npos) << recorded;
    // A session on the desktop says nothing of its device or of a focus it kept.
    EXPECT_EQ(recorded.find("device"), std::string::npos) << recorded;
    EXPECT_EQ(recorded.find("focus"), std::string::npos) << recorded;

    const std::vector<std::string> arguments = ReplayArguments(kFrames);
    const Testing::HeadlessRun replayed = Testing::RunHeadless(recorded, arguments);
    ASSERT_EQ(replayed.exitCode, 0) << replayed.errors;
    EXPECT_EQ(replayed.report, live.report);

    // Without its times the same input plays in frames of --dt: another run.
    EXPECT_NE(Testing::RunHeadless(WithoutLines(recorded, " time "), arguments).report,
              live.report);
}

// The window lost the focus during the run, on a touch screen: the recording pauses the
// replayed run where the window paused the live one, and the resume goes on the same way.
TEST(LiveSessionReplayTest, AFocusLossOfALiveSessionPausesItsReplayAtTheSameFrame) {
    constexpr long kFrames = 400;
    const LiveSession live = PlayLive(std::string(Testing::kOneFling) + "130 click ResumeButton\n",
                                      {.touchScreen = true, .focusLostFrame = 60}, kFrames);
    EXPECT_NE(live.recorded.find("0 device touch\n"), std::string::npos) << live.recorded;
    EXPECT_NE(live.recorded.find("60 focus lost\n"), std::string::npos) << live.recorded;
    const Testing::HeadlessRun session{0, live.report, ""};
    EXPECT_EQ(session.EventFrames("state", "Paused"), std::vector<int64_t>{60});
    EXPECT_EQ(session.EventNames("state"),
              (std::vector<std::string>{"Start", "Running", "Paused", "Running"}));

    const Testing::HeadlessRun replayed =
        Testing::RunHeadless(live.recorded, ReplayArguments(kFrames));
    ASSERT_EQ(replayed.exitCode, 0) << replayed.errors;
    EXPECT_EQ(replayed.report, live.report);

    // Without the focus loss the replay plays another run, never paused.
    const Testing::HeadlessRun unpaused =
        Testing::RunHeadless(WithoutLines(live.recorded, " focus "), ReplayArguments(kFrames));
    EXPECT_TRUE(unpaused.EventFrames("state", "Paused").empty()) << unpaused.report;
}

}  // namespace
}  // namespace Halbrook
