// One run of the gameplay scene played headless by a bot, from the level start to the catch
// (or `frameLimit` frames), with a fresh preference store, so that a seed and a skill
// always give the same run.
#pragma once

#include <cstdint>
#include <string>

#include "app/bot/run_watcher.h"
#include "app/command_line.h"

namespace Halbrook::App {

// `options` names the bot (--bot-player, --bot-skill), the scene and the frame time; `seed`
// replaces its seed.
RunWatcher::Result PlayBotRun(const Options& options, const std::string& seed, int64_t frameLimit);

}  // namespace Halbrook::App
