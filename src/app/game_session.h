// The game's start-up, one for every front end: the remote settings (fetched from an address
// on a worker thread, or read from a file: --remote-settings, else the address in
// content/remote_settings_url.txt, else content/remote_settings.txt), the engine with the
// front end's audio and the platform's preference store, a seed from the clock (scenes given
// --seed use theirs), the game's components and scenes; then the first scene, loaded and
// played on the front end by the frame loop.
#pragma once

#include <cstdint>
#include <memory>

#include "app/command_line.h"
#include "app/session_input.h"
#include "platform/content/component_registry.h"
#include "platform/prefs/prefs.h"
#include "platform/remote/http_remote_settings.h"
#include "platform/remote/remote_settings.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/front_end.h"
#include "platform/runtime/game_loop.h"

namespace Halbrook::App {

class GameSession {
  public:
    GameSession(const Options& options, IAudio& audio, IPrefs& prefs);

    // To listen to the engine (a run report) before the first scene loads.
    Engine& GetEngine() { return engine_; }
    // The remote settings fetched from an address, or nullptr when they come from a file.
    HttpRemoteSettings* FetchedRemoteSettings() const { return fetchedRemoteSettings_; }

    // Loads the scene --scene names and plays on `frontEnd` with the session's input until the
    // front end closes, the game quits or `frameLimit` frames are played. Returns the exit code:
    // 0, or 2 (having said why in one line on stderr) when there is no such scene or its
    // content, or that of a scene loaded later, is unusable.
    int Play(FrontEnd& frontEnd, const SessionInput& input, int64_t frameLimit);
    // The same with the loop's input given: a bot in place of the replay.
    int Play(FrontEnd& frontEnd, LoopInput input, int64_t frameLimit);

  private:
    const Options& options_;
    HttpRemoteSettings* fetchedRemoteSettings_ = nullptr;
    std::unique_ptr<IRemoteSettings> remoteSettings_;
    Engine engine_;
    ComponentRegistry registry_;
};

}  // namespace Halbrook::App
