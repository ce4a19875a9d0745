#include "app/headless_game.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>

#include "app/course_preview.h"
#include "app/headless_loop.h"
#include "app/run_report.h"
#include "app/session_input.h"
#include "platform/audio/recording_audio.h"
#include "platform/content/content_error.h"
#include "platform/content/content_path.h"
#include "platform/prefs/sqlite_prefs.h"
#include "platform/remote/file_remote_settings.h"
#include "platform/runtime/engine.h"
#include "scenes/game_scenes.h"

namespace Halbrook::App {
namespace {

// Frames played when neither --frames nor a replay says how many: ten seconds at 60 Hz.
constexpr long kDefaultFrames = 600;

}  // namespace

int RunHeadless(const Options& options) {
    const std::unique_ptr<SessionInput> session = SessionInput::Open(options);
    if (!session) return 2;
    std::ofstream reportFile;
    const bool reportToStdout = options.reportPath == "-";
    if (!options.reportPath.empty() && !reportToStdout) {
        reportFile.open(options.reportPath);
        if (!reportFile) {
            std::cerr << "halbrook: cannot write the report file " << options.reportPath << '\n';
            return 2;
        }
    }

    SqlitePrefs prefs(options.prefsPath.empty() ? SqlitePrefs::DefaultPath() : options.prefsPath);
    RecordingAudio audio;
    FileRemoteSettings remoteSettings(ContentPath("remote_settings.txt").string());
    Engine engine(EngineServices{&audio, &prefs, &remoteSettings});
    engine.GetRandom().InitState(SeedFromClock());
    engine.GetInput().screenWidth = options.screenWidth;
    engine.GetInput().screenHeight = options.screenHeight;

    const ComponentRegistry registry = Scenes::MakeComponentRegistry();
    Scenes::RegisterScenes(engine, registry, Scenes::SceneOptions{options.seed});
    if (!engine.HasScene(options.scene)) {
        std::cerr << "halbrook: there is no scene " << options.scene << '\n';
        return 2;
    }
    RunReport report(engine, audio);
    try {
        engine.LoadScene(options.scene);
    } catch (const ContentError& error) {
        std::cerr << "halbrook: " << error.what() << '\n';
        return 2;
    }

    std::optional<CoursePreview> preview;
    if (options.previewCourseMetres) {
        preview.emplace(*options.previewCourseMetres, options.previewSpeed);
        if (!preview->Begin(engine)) {
            std::cerr << "halbrook: scene " << options.scene << " has no course to preview\n";
            return 2;
        }
    }
    HeadlessLoop loop(engine, options.dt);
    loop.SetInputFeeder([&](int64_t frame, InputState& input) {
        session->Play(frame, input);
        session->Record(frame, input);
        if (preview) preview->Step(options.dt);
    });
    long frames = options.frames;
    if (frames < 0 && preview) frames = std::numeric_limits<long>::max();
    if (frames < 0) frames = std::max<long>(kDefaultFrames, session->LastReplayFrame() + 1);
    loop.Run(frames, [&] { return preview && preview->Passed(); });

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
