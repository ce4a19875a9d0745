#include "app/headless_game.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>

#include "app/headless_loop.h"
#include "app/run_report.h"
#include "platform/audio/recording_audio.h"
#include "platform/content/content_error.h"
#include "platform/content/content_path.h"
#include "platform/input/replay_error.h"
#include "platform/input/replay_recorder.h"
#include "platform/input/replay_source.h"
#include "platform/prefs/sqlite_prefs.h"
#include "platform/remote/file_remote_settings.h"
#include "platform/scene/engine.h"
#include "scenes/game_scenes.h"

namespace Halbrook::App {
namespace {

// Frames played when neither --frames nor a replay says how many: ten seconds at 60 Hz.
constexpr long kDefaultFrames = 600;

int32_t SeedFromClock() {
    const auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
    return static_cast<int32_t>(ticks ^ (ticks >> 32));
}

}  // namespace

int RunHeadless(const Options& options) {
    std::unique_ptr<ReplaySource> replay;
    if (!options.replayPath.empty()) {
        try {
            replay = std::make_unique<ReplaySource>(ReplayScript::Load(options.replayPath));
        } catch (const ReplayError& error) {
            std::cerr << "halbrook: " << error.what() << '\n';
            return 2;
        }
    }
    std::ofstream recordFile;
    std::unique_ptr<ReplayRecorder> recorder;
    if (!options.recordPath.empty()) {
        recordFile.open(options.recordPath);
        if (!recordFile) {
            std::cerr << "halbrook: cannot write the replay file " << options.recordPath << '\n';
            return 2;
        }
        recorder = std::make_unique<ReplayRecorder>(recordFile);
    }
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

    HeadlessLoop loop(engine, options.dt);
    loop.SetInputFeeder([&](int64_t frame, InputState& input) {
        if (replay) replay->Fill(frame, input);
        if (recorder) recorder->Record(frame, input);
    });
    long frames = options.frames;
    if (frames < 0)
        frames = replay ? std::max<long>(kDefaultFrames, replay->LastFrame() + 1) : kDefaultFrames;
    loop.Run(frames);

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
