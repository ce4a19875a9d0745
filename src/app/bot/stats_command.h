// `halbrook --stats`: plays --seeds seeded runs with the bot on --jobs processes (one per core
// by default; the runs are independent) and prints their figures (BotStats) as a table and as
// JSON, or writes the JSON to --report.
#pragma once

#include "app/command_line.h"

namespace Halbrook::App {

// Returns the process exit code: 0, or 2 when the report file cannot be written or a run
// failed.
int RunStats(const Options& options);

}  // namespace Halbrook::App
