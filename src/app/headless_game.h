// The game without a window: plays the requested scene for a number of fixed-length frames,
// fed by a replay, optionally recording the input and writing a run report.
#pragma once

#include "app/command_line.h"

namespace Halbrook::App {

// Returns the process exit code: 0, or 2 when a file named on the command line is unusable.
int RunHeadless(const Options& options);

}  // namespace Halbrook::App
