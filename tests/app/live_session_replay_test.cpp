// "A bug report is a replay" for a live session too: a session played on a front end whose
// frames last unevenly, as a window's do, is recorded; the game replays the recording headless,
// at its own fixed --dt, to the same report byte for byte.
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

// A player's device: the input of a script, in frames that last unevenly (a hitch included).
class UnevenFrontEnd final : public FrontEnd {
  public:
    explicit UnevenFrontEnd(const std::string& script) : device_(Parse(script)) {}

    State Poll() override { return State::Running; }
    float FrameSeconds() override {
        static constexpr float kSeconds[] = {1.0f / 60.0f, 1.0f / 30.0f, 1.0f / 144.0f, 0.05f,
                                             0.0081f};
        return kSeconds[frames_++ % std::size(kSeconds)];
    }
    ScreenSize Screen() override { return {1080, 1920, {}}; }
    void FillInput(int64_t frame, const Scene&, InputState& input) override {
        device_.Fill(frame, input);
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

    ReplaySource device_;
    std::size_t frames_ = 0;
};

TEST(LiveSessionReplayTest, ARecordedLiveSessionReplaysToTheSameReport) {
    constexpr long kFrames = 300;
    const Testing::TempDirectory directory;
    App::Options options;
    options.headless = true;
    options.scene = 1;
    options.seed = "live";
    options.recordPath = directory.File("live.replay");
    options.prefsPath = directory.File("prefs.db");

    std::string live;
    {
        RecordingAudio audio;
        SqlitePrefs prefs(options.prefsPath);
        App::GameSession session(options, audio, prefs);
        App::RunReport report(session.GetEngine(), audio);
        const std::unique_ptr<App::SessionInput> input = App::SessionInput::Open(options);
        ASSERT_TRUE(input);
        UnevenFrontEnd frontEnd(std::string(Testing::kOneFling) + "40 tilt 0.7\n120 tilt -0.4\n");
        ASSERT_EQ(session.Play(frontEnd, *input, kFrames), 0);
        ASSERT_TRUE(input->FinishRecording(options));
        live = report.ToJson();
    }
    std::ifstream in(options.recordPath);
    const std::string recorded((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(recorded.find("1 time 0.033333335\n"), std::string::npos) << recorded;

    const std::vector<std::string> arguments = {"--scene", "1",        "--seed",
                                                "live",    "--frames", std::to_string(kFrames)};
    const Testing::HeadlessRun replayed = Testing::RunHeadless(recorded, arguments);
    ASSERT_EQ(replayed.exitCode, 0) << replayed.errors;
    EXPECT_EQ(replayed.report, live);

    // Without its times the same input plays in frames of --dt: another run.
    std::string timeless;
    std::istringstream lines(recorded);
    for (std::string line; std::getline(lines, line);) {
        if (line.find(" time ") == std::string::npos) timeless += line + "\n";
    }
    EXPECT_NE(Testing::RunHeadless(timeless, arguments).report, live);
}

}  // namespace
}  // namespace Halbrook
