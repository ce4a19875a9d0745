// halbrook: the game's executable. Parses the command line, opens the preference store
// (--prefs), then plays.
#include <optional>

#include "app/bot/stats_command.h"
#include "app/command_line.h"
#include "app/fairness_command.h"
#include "app/headless_game.h"
#include "app/sounding_headless_game.h"
#include "app/windowed_game.h"
#include "platform/prefs/sqlite_prefs.h"

int main(int argc, char** argv) {
    using namespace Halbrook::App;
    int exitCode = 0;
    const std::optional<Options> options = OptionsOfMain(argc, argv, exitCode);
    if (!options) return exitCode;
    if (options->stats) return RunStats(*options);
    if (options->fairness) return RunFairness(*options);
    Halbrook::SqlitePrefs prefs(options->prefsPath.empty() ? Halbrook::SqlitePrefs::DefaultPath()
                                                           : options->prefsPath);
    if (!options->headless) return RunWindowed(*options, prefs);
    return options->audioPath.empty() ? RunHeadless(*options, prefs)
                                      : RunHeadlessWithSound(*options, prefs);
}
