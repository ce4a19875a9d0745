#include "app/headless_game.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>

#include "app/course_preview.h"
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

int RunHeadless(const Options& options, IPrefs& prefs) {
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
    GameSession session(options, audio, prefs);
    RunReport report(session.GetEngine(), audio);
    const ScreenSize screen{options.screenWidth, options.screenHeight};
    std::optional<HeadlessFrontEnd> headless;
    std::optional<CoursePreview> preview;
    FrontEnd* frontEnd = nullptr;
    if (options.previewCourseMetres) {
        frontEnd = &preview.emplace(*options.previewCourseMetres, options.previewSpeed, options.dt,
                                    screen);
    } else {
        frontEnd = &headless.emplace(options.dt, screen);
    }
    long frames = options.frames;
    if (frames < 0 && preview) frames = std::numeric_limits<long>::max();
    if (frames < 0) frames = std::max<long>(kDefaultFrames, input->LastReplayFrame() + 1);
    if (const int exitCode = session.Play(*frontEnd, *input, frames); exitCode != 0) {
        return exitCode;
    }
    if (preview && !preview->HasRun()) {
        std::cerr << "halbrook: scene " << options.scene << " has no course to preview\n";
        return 2;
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
