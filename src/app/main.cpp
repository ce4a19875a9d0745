// halbrook: the game's executable. Parses the command line, opens the preference store
// (--prefs), then plays.
#include <iostream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/headless_game.h"
#include "app/windowed_game.h"
#include "platform/prefs/sqlite_prefs.h"

int main(int argc, char** argv) {
    using namespace Halbrook::App;
    Options options;
    try {
        options = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& error) {
        std::cerr << "halbrook: " << error.what() << '\n';
        return 2;
    }
    if (options.help) {
        std::cout << UsageText();
        return 0;
    }
    Halbrook::SqlitePrefs prefs(options.prefsPath.empty() ? Halbrook::SqlitePrefs::DefaultPath()
                                                          : options.prefsPath);
    return options.headless ? RunHeadless(options, prefs) : RunWindowed(options, prefs);
}
