// halbrook: the game's executable. Parses the command line, then plays.
#include <iostream>
#include <string>
#include <vector>

#include "app/bot/stats_command.h"
#include "app/command_line.h"
#include "app/headless_game.h"
#include "app/sounding_headless_game.h"
#include "app/windowed_game.h"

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
    if (options.stats) return RunStats(options);
    if (!options.headless) return RunWindowed(options);
    return options.audioPath.empty() ? RunHeadless(options) : RunHeadlessWithSound(options);
}
