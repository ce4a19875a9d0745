// The game in a window: the desktop front end (SDL2, OpenGL and Dear ImGui, OpenAL) set up
// from the command line, then the game's start-up and frame loop on it. Frames take real time,
// except a replay's or a screenshot's, which last the fixed --dt and so play as headless.
#pragma once

#include "app/command_line.h"
#include "platform/prefs/prefs.h"

namespace Halbrook::App {

// Returns the process exit code: 0, or 2 without a display or when a file named on the
// command line is unusable.
int RunWindowed(const Options& options, IPrefs& prefs);

}  // namespace Halbrook::App
