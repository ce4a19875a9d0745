// The game in a window: the frame loop with real frame time (or, for a replay or a screenshot,
// frames of the fixed --dt, so that they play as headless), fed by the device's input or a
// replay, drawn with OpenGL and Dear ImGui, with sound through OpenAL. It stops while the
// window is minimised or in the background and resumes without a jump in game time.
#pragma once

#include "app/command_line.h"

namespace Halbrook::App {

// Returns the process exit code: 0, or 2 without a display or when a file named on the
// command line is unusable.
int RunWindowed(const Options& options);

}  // namespace Halbrook::App
