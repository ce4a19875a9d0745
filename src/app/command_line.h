// The game's command line. A bad option or value is refused with a one-line message.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/input/safe_area_insets.h"

namespace Halbrook::App {

struct Options {
    bool headless = false;
    bool help = false;
    int scene = 0;  // the main menu
    std::optional<std::string> seed;
    long frames = -1;  // -1: until the window closes (headless: the default below)
    float dt = 1.0f / 60.0f;
    int screenWidth = 1080;
    int screenHeight = 1920;
    bool screenGiven = false;  // the window has a size of its own unless --screen says otherwise
    // The edges a phone's screen covers (--safe-area), in pixels of the window or headless screen.
    SafeAreaInsets safeArea;
    std::string replayPath;
    std::string recordPath;
    std::string reportPath;
    std::string prefsPath;
    // An http(s):// address of the remote settings document, or a file of `key = value` lines;
    // empty: the address in content/remote_settings_url.txt.
    std::string remoteSettings;
    std::string screenshotPath;  // the window saves frame --frames there as a PNG and exits
    std::string audioPath;       // a headless session's sound is rendered there as a WAV
    std::optional<float> previewCourseMetres;  // a ghost flies the course to this z
    float previewSpeed = 17.0f;                // metres per second of that flight
    bool bot = false;                          // a bot plays the gameplay scene (headless)
    float botSkill = 1.0f;                     // how well it plays, 0 to 1
    std::string botPlayer = "bot";             // "bot", or the simple players "idle" and "straight"
    bool stats = false;  // plays --seeds runs with the bot and prints their figures
    int seeds = 200;
    // The seeds played are firstSeed to firstSeed + seeds - 1: the content is tuned on 0 to 199,
    // so a later range shows how it plays on courses nobody tuned it on.
    int firstSeed = 0;
    int jobs = 0;  // processes playing them; 0: one per core
    // A run is at most ten game minutes: 100,000 of them are weeks of play on a big machine,
    // and each worker is a whole game process.
    static constexpr int kMaxSeeds = 100000;
    static constexpr int kMaxFirstSeed = 1000000000;
    static constexpr int kMaxJobs = 256;
    // --fairness: the physics fairness check of the shipped obstacle pieces, or of the piece
    // files given with --fairness-piece.
    bool fairness = false;
    std::vector<std::string> fairnessPieces;
};

// Thrown for a bad command line; what() is the one-line message.
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

Options ParseCommandLine(const std::vector<std::string>& arguments);
// What is wrong with `insets` on a screen of `width` x `height` pixels (they leave it no room
// across or up), or nothing. The window checks its own size when --screen gives none.
std::optional<std::string> SafeAreaProblem(const SafeAreaInsets& insets, int width, int height);
// main()'s arguments as options. Without them, having said why on stderr (a bad command line:
// exit code 2) or printed the usage (--help: 0), with the exit code in `exitCode`.
std::optional<Options> OptionsOfMain(int argc, char** argv, int& exitCode);
const char* UsageText();

}  // namespace Halbrook::App
