#include "app/windowed_game.h"

#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/course_preview.h"
#include "app/game_session.h"
#include "app/game_sound_bank.h"
#include "app/report_sink.h"
#include "app/run_report.h"
#include "app/session_input.h"
#include "platform/audio/audio_tee.h"
#include "platform/audio/recording_audio.h"
#include "platform/desktop/desktop_front_end.h"
#include "platform/desktop/display_error.h"
#include "platform/runtime/game_loop.h"

namespace Halbrook::App {

int RunWindowed(const Options& options, IPrefs& prefs) {
    using namespace Halbrook::Desktop;
    DesktopSettings settings;
    settings.screenshotPath = options.screenshotPath;
    settings.screenshotFrame = options.frames;
    settings.screenshotFrameSeconds = options.dt;
    if (!settings.screenshotPath.empty() && options.frames < 1) {
        std::cerr << "halbrook: --screenshot needs --frames N (1 or more): the frame to save\n";
        return 2;
    }
    if (options.screenGiven) {
        settings.window.width = options.screenWidth;
        settings.window.height = options.screenHeight;
    }
    if (const std::optional<std::string> problem =
            SafeAreaProblem(options.safeArea, settings.window.width, settings.window.height)) {
        std::cerr << "halbrook: " << *problem << '\n';
        return 2;
    }
    settings.safeArea = options.safeArea;
    const std::unique_ptr<SessionInput> input = SessionInput::Open(options);
    if (!input) return 2;
    std::optional<SoundBank> sounds = LoadGameSoundBank();
    if (!sounds) return 2;

    std::unique_ptr<DesktopFrontEnd> frontEnd;
    try {
        frontEnd = std::make_unique<DesktopFrontEnd>(settings, std::move(*sounds));
    } catch (const DisplayError& error) {
        std::cerr << "halbrook: " << error.what()
                  << "; run it with --headless to play without a window\n";
        return 2;
    }

    std::optional<CoursePreview> preview;
    if (options.previewCourseMetres) {
        preview.emplace(*frontEnd, *options.previewCourseMetres, options.previewSpeed);
    }
    FrontEnd& shown = preview ? static_cast<FrontEnd&>(*preview) : *frontEnd;

    // With --report the window writes the report a headless run writes: what the game
    // posted to the speakers is heard by the report too.
    std::unique_ptr<ReportSink> reportSink;
    if (!options.reportPath.empty()) {
        reportSink = ReportSink::Open(options.reportPath);
        if (!reportSink) return 2;
    }
    RecordingAudio posted;
    AudioTee heard(frontEnd->Audio(), posted);
    GameSession session(options, heard, prefs);
    std::optional<RunReport> report;
    if (reportSink) report.emplace(session.GetEngine(), posted);
    const int64_t frameLimit = options.frames >= 0 ? options.frames : GameLoop::kNoFrameLimit;
    if (const int exitCode = session.Play(shown, *input, frameLimit); exitCode != 0) {
        return exitCode;
    }
    if (!input->FinishRecording(options)) return 2;
    if (preview && !preview->HasRun()) {
        std::cerr << "halbrook: scene " << options.scene << " has no course to preview\n";
        return 2;
    }
    if (preview && !settings.screenshotPath.empty() &&
        session.GetEngine().GetTime().frameCount < options.frames) {
        std::cerr << "halbrook: the ghost passed z = " << *options.previewCourseMetres
                  << " before frame " << options.frames << ": no screenshot taken\n";
        return 2;
    }
    if (frontEnd->ScreenshotFailed()) return 2;
    return reportSink && !reportSink->Write(*report) ? 2 : 0;
}

}  // namespace Halbrook::App
