// The game without a window: the game's start-up and frame loop on the headless front end, for
// a number of frames of the fixed --dt, fed by a replay, optionally recording the input, and
// writing a run report; its sound mixed when a mixer is given.
#pragma once

#include "app/command_line.h"
#include "platform/prefs/prefs.h"

namespace Halbrook {
class AudioMixer;
}

namespace Halbrook::App {

// Returns the process exit code: 0, or 2 when a file named on the command line is unusable.
// With a mixer the game's audio calls reach it too, and it follows every frame of --dt.
int RunHeadless(const Options& options, IPrefs& prefs, AudioMixer* mixer = nullptr);

}  // namespace Halbrook::App
