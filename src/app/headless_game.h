// The game without a window: the game's start-up and frame loop on the headless front end, for
// a number of frames of the fixed --dt, fed by a replay, optionally recording the input, and
// writing a run report.
#pragma once

#include "app/command_line.h"
#include "platform/prefs/prefs.h"

namespace Halbrook::App {

// Returns the process exit code: 0, or 2 when a file named on the command line is unusable.
int RunHeadless(const Options& options, IPrefs& prefs);

}  // namespace Halbrook::App
