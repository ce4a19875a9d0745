// The headless game with its sound rendered (--audio): the session's audio reaches the same
// OpenAL mixer the window plays through, on a loopback device, and the mix of every frame is
// written as a 16-bit stereo WAV file as long as the session (frames × --dt).
#pragma once

#include "app/command_line.h"
#include "platform/prefs/prefs.h"

namespace Halbrook::App {

// Returns the process exit code: 0, or 2 when the sound bank, the loopback device or the
// WAV file is unusable, besides what RunHeadless returns.
int RunHeadlessWithSound(const Options& options, IPrefs& prefs);

}  // namespace Halbrook::App
