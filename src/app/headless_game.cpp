#include "app/headless_game.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>

#include "app/bot/bot_player.h"
#include "app/bot/run_watcher.h"
#include "app/course_preview.h"
#include "app/game_session.h"
#include "app/report_sink.h"
#include "app/run_report.h"
#include "app/session_input.h"
#include "platform/audio/audio_mixer.h"
#include "platform/audio/audio_tee.h"
#include "platform/audio/recording_audio.h"
#include "platform/runtime/game_screen_shape.h"
#include "platform/runtime/headless_front_end.h"

namespace Halbrook::App {
namespace {

// Frames played when neither --frames nor a replay says how many: ten seconds at 60 Hz.
constexpr long kDefaultFrames = 600;
// A bot's run ends when it is caught, or after ten minutes.
constexpr long kBotFrames = 36000;
// A bot's run whose sound is rendered ends this long after the catch: the death is heard.
constexpr double kSecondsHeardAfterCatch = 2.0;

}  // namespace

int RunHeadless(const Options& options, IPrefs& prefs, AudioMixer* mixer) {
    const std::unique_ptr<SessionInput> input = SessionInput::Open(options);
    if (!input) return 2;
    const std::unique_ptr<ReportSink> reportSink = ReportSink::Open(options.reportPath);
    if (!reportSink) return 2;

    RecordingAudio audio;
    std::optional<AudioTee> heard;
    if (mixer != nullptr) heard.emplace(audio, *mixer);
    GameSession session(options, heard ? static_cast<IAudio&>(*heard) : audio, prefs);
    RunReport report(session.GetEngine(), audio);
    if (const HttpRemoteSettings* remote = session.FetchedRemoteSettings())
        report.ShowRemoteSources(*remote);
    if (mixer != nullptr) {
        const float frameSeconds = options.dt;
        session.GetEngine().AddFrameHook([mixer, frameSeconds](Engine& engine) {
            if (engine.ActiveScene() != nullptr) mixer->Follow(*engine.ActiveScene(), frameSeconds);
        });
    }
    // The game's screen as the window and the page make it of a screen of that size.
    const ScreenSize screen =
        GameScreenOfShape(static_cast<float>(options.screenWidth),
                          static_cast<float>(options.screenHeight), options.safeArea);
    std::optional<HeadlessFrontEnd> headless;
    std::optional<CoursePreview> preview;
    std::optional<BotPlayer> bot;
    std::optional<RunWatcher> watcher;
    LoopInput loopInput = input->ForLoop(options.dt);
    FrontEnd* frontEnd = nullptr;
    if (options.bot) {
        // The bot plays in place of a replay until the run ends.
        bot.emplace(session.GetEngine(), report.Course(), *BotPlayer::ParseStyle(options.botPlayer),
                    options.botSkill, options.seed.value_or(""));
        loopInput.replay = &*bot;
        const auto afterCatch =
            options.audioPath.empty()
                ? 0
                : static_cast<int64_t>(std::ceil(kSecondsHeardAfterCatch / options.dt));
        frontEnd =
            &watcher.emplace(session.GetEngine(), headless.emplace(options.dt, screen), afterCatch);
    } else if (options.previewCourseMetres) {
        frontEnd = &preview.emplace(*options.previewCourseMetres, options.previewSpeed, options.dt,
                                    screen);
    } else {
        frontEnd = &headless.emplace(options.dt, screen);
    }
    long frames = options.frames;
    if (frames < 0 && preview) frames = std::numeric_limits<long>::max();
    if (frames < 0 && bot) frames = kBotFrames;
    if (frames < 0) frames = std::max<long>(kDefaultFrames, input->LastReplayFrame() + 1);
    if (const int exitCode = session.Play(*frontEnd, loopInput, frames); exitCode != 0) {
        return exitCode;
    }
    if (preview && !preview->HasRun()) {
        std::cerr << "halbrook: scene " << options.scene << " has no course to preview\n";
        return 2;
    }

    // However short the run, its report says how the fetch of the remote settings ended.
    if (HttpRemoteSettings* remote = session.FetchedRemoteSettings()) remote->WaitForFetch();
    if (!input->FinishRecording(options)) return 2;
    return reportSink->Write(report) ? 0 : 2;
}

}  // namespace Halbrook::App
