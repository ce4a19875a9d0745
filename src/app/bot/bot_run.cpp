/*
 * Runs a game session with a bot as its input source, under a watcher that supplies the result.
 * The public function puts a temporary preference file around the run; the local one builds the
 * objects and drives the frames.
 */
#include "app/bot/bot_run.h"

#include <unistd.h>

#include <filesystem>

#include "app/bot/bot_player.h"
#include "app/course_recorder.h"
#include "app/game_session.h"
#include "platform/audio/recording_audio.h"
#include "platform/prefs/sqlite_prefs.h"
#include "platform/runtime/headless_front_end.h"

namespace Halbrook::App {
namespace {

RunWatcher::Result Play(const Options& run, const std::string& seed, int64_t frameLimit);

}  // namespace

RunWatcher::Result PlayBotRun(const Options& options, const std::string& seed, int64_t frameLimit) {
    Options run = options;
    run.seed = seed;
    // A store of its own, so that no high score or tutorial of another run changes this one.
    const std::filesystem::path prefs = std::filesystem::temp_directory_path() /
                                        ("halbrook-bot-" + std::to_string(getpid()) + ".db");
    run.prefsPath = prefs.string();
    // Process ids are reused, so a file left under this name goes first; removing a missing one is
    // no error.
    std::filesystem::remove(prefs);
    const RunWatcher::Result result = Play(run, seed, frameLimit);
    // By now Play's locals are gone, its SqlitePrefs among them, so the file goes after its store.
    std::filesystem::remove(prefs);
    return result;
}

namespace {

RunWatcher::Result Play(const Options& run, const std::string& seed, int64_t frameLimit) {
    RecordingAudio audio;
    SqlitePrefs prefs(run.prefsPath);
    GameSession session(run, audio, prefs);
    CourseRecorder course(session.GetEngine());
    // ParseStyle gives nothing for an unknown name, so botPlayer must already hold one of its
    // three.
    BotPlayer bot(session.GetEngine(), course, *BotPlayer::ParseStyle(run.botPlayer), run.botSkill,
                  seed);
    HeadlessFrontEnd headless(run.dt, {run.screenWidth, run.screenHeight, run.safeArea});
    RunWatcher watcher(session.GetEngine(), headless);
    session.Play(watcher, LoopInput{&bot, run.dt, nullptr}, frameLimit);
    return watcher.Outcome();
}

}  // namespace

}  // namespace Halbrook::App
