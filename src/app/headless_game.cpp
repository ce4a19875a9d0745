#include "app/headless_game.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/game_session.h"
#include "app/run_report.h"
#include "app/session_input.h"
#include "platform/audio/recording_audio.h"
#include "platform/runtime/headless_front_end.h"

namespace Halbrook::App {
namespace {

// Frames played when neither --frames nor a replay says how many: ten seconds at 60 Hz.
constexpr long kDefaultFrames = 600;

}  // namespace

int RunHeadless(const Options& options) {
    const std::unique_ptr<SessionInput> input = SessionInput::Open(options);
    if (!input) return 2;
    std::ofstream reportFile;
    const bool reportToStdout = options.reportPath == "-";
    if (!options.reportPath.empty() && !reportToStdout) {
        reportFile.open(options.reportPath);
        if (!reportFile) {
            std::cerr << "halbrook: cannot write the report file " << options.reportPath << '\n';
            return 2;
        }
    }

    RecordingAudio audio;
    GameSession session(options, audio);
    RunReport report(session.GetEngine(), audio);
    HeadlessFrontEnd frontEnd(options.dt, {options.screenWidth, options.screenHeight});
    long frames = options.frames;
    if (frames < 0) frames = std::max<long>(kDefaultFrames, input->LastReplayFrame() + 1);
    if (const int exitCode = session.Play(frontEnd, *input, frames); exitCode != 0) {
        return exitCode;
    }

    if (reportToStdout) {
        std::cout << report.ToJson();
    } else if (reportFile.is_open()) {
        reportFile << report.ToJson();
    } else {
        std::cout << report.Summary();
    }
    return 0;
}

}  // namespace Halbrook::App
