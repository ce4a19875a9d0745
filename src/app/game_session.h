// The game's start-up, one for every front end: the remote settings, the engine with the front
// end's audio and the platform's preference store, a seed from the clock (scenes given --seed
// use theirs), the game's components and scenes; then the first scene, loaded and played on
// the front end by the frame loop.
#pragma once

#include <cstdint>

#include "app/command_line.h"
#include "app/session_input.h"
#include "platform/content/component_registry.h"
#include "platform/prefs/prefs.h"
#include "platform/remote/file_remote_settings.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/front_end.h"

namespace Halbrook::App {

class GameSession {
  public:
    GameSession(const Options& options, IAudio& audio, IPrefs& prefs);

    // To listen to the engine (a run report) before the first scene loads.
    Engine& GetEngine() { return engine_; }

    // Loads the scene --scene names and plays on `frontEnd` with the session's input until the
    // front end closes, the game quits or `frameLimit` frames are played. Returns the exit code:
    // 0, or 2 (having said why in one line on stderr) when there is no such scene or its
    // content is unusable.
    int Play(FrontEnd& frontEnd, const SessionInput& input, int64_t frameLimit);

  private:
    const Options& options_;
    FileRemoteSettings remoteSettings_;
    Engine engine_;
    ComponentRegistry registry_;
};

}  // namespace Halbrook::App
