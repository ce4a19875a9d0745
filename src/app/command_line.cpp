#include "app/command_line.h"

#include <charconv>
#include <cmath>
#include <iostream>
#include <string>
#include <vector>

#include "app/bot/bot_player.h"
#include "platform/core/escaped_text.h"
#include "platform/input/replay_script.h"

namespace Halbrook::App {
namespace {

constexpr int kLargestScreen = 16384;  // pixels each way

// The whole text must be the number: "12px" stops short of the end and is refused, as are a
// leading space, a plus sign and a value too large for T. For floats, from_chars also accepts
// "inf" and "nan", so callers must check for those themselves.
template <class T>
T ParseNumber(const std::string& option, const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || last != end || text.empty()) {
        throw UsageError(option + ": '" + text + "' is not a number");
    }
    return value;
}

// "L,T,R,B": four whole numbers of pixels, 0 or more.
SafeAreaInsets ParseSafeArea(const std::string& option, const std::string& text) {
    // Starts with one empty part, and each comma opens another, so empty parts are kept. "1,2,3,"
    // therefore has four parts and passes the count, but its empty last part is then refused as
    // not a number.
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == ',') {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    if (parts.size() != 4) throw UsageError(option + ": '" + text + "' is not L,T,R,B");
    float insets[4] = {};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // Read as int, so a fraction such as "1.5" fails on its point.
        const int pixels = ParseNumber<int>(option, parts[i]);
        if (pixels < 0 || pixels > kLargestScreen) {
            throw UsageError(option + ": '" + text + "' has an inset outside 0 to " +
                             std::to_string(kLargestScreen) + " pixels");
        }
        insets[i] = static_cast<float>(pixels);
    }
    return {insets[0], insets[1], insets[2], insets[3]};
}

}  // namespace

// Gives back the message instead of throwing, so that a caller can choose how to report it. The
// comparison is strict: on a screen 540 wide, insets of 270 left and 270 right add up to 540 and
// leave no room, while 270 and 269 pass.
std::optional<std::string> SafeAreaProblem(const SafeAreaInsets& insets, int width, int height) {
    if (insets.left + insets.right < static_cast<float>(width) &&
        insets.top + insets.bottom < static_cast<float>(height)) {
        return std::nullopt;
    }
    return "--safe-area: the insets leave no room on the " + std::to_string(width) + "x" +
           std::to_string(height) + " screen";
}

const char* UsageText() {
    return "usage: halbrook [--headless] [--scene N] [--seed TEXT] [--frames N] [--dt SECONDS]\n"
           "                [--screen WxH] [--safe-area L,T,R,B] [--replay FILE] [--record FILE]\n"
           "                [--report FILE] [--prefs PATH] [--remote-settings URL|FILE]\n"
           "                [--screenshot FILE.png] [--audio FILE.wav]\n"
           "                [--preview-course METRES [--preview-speed M_PER_S]]\n"
           "                [--bot [--bot-skill 0..1] [--bot-player bot|idle|straight]]\n"
           "       halbrook --stats [--seeds N] [--first-seed K] [--jobs N] [--bot-skill 0..1]\n"
           "                [--bot-player bot|idle|straight] [--report FILE.json]\n"
           "       halbrook --fairness [--fairness-piece FILE.yaml ...]\n"
           "Without --headless the game opens a window (at the main menu unless --scene\n"
           "says otherwise; --screen sets its size, 540x960 by default). --safe-area keeps\n"
           "the buttons and labels that many pixels in from the left, top, right and bottom\n"
           "edges, as a phone's notch, corners and home indicator would. --screenshot with\n"
           "--frames N saves frame N as a PNG and exits. --preview-course carries the player\n"
           "along the course centre as a ghost, 17 m/s unless --preview-speed says\n"
           "otherwise, with the crusher held, until it passes z = METRES (in the window\n"
           "too, where --screenshot shows the course --frames N frames in). --remote-settings\n"
           "fetches the difficulty settings from URL (https, or http to this machine) or reads\n"
           "them from FILE instead of the address the game is set up with. --audio\n"
           "(headless) renders the session's sound as a 16-bit stereo WAV file. --bot plays the\n"
           "gameplay scene headless until the crusher catches the skater (or --frames runs\n"
           "out). --stats plays --seeds seeded runs with the bot (200 by default, seeds K to\n"
           "K + N - 1, from --first-seed K or 0) on --jobs processes and prints their\n"
           "figures as a table and as JSON (--report writes it).\n"
           "--fairness drives skaters through every obstacle piece (or each FILE) in the\n"
           "physics at forty moments and prints who got through; exit code 1 when a piece\n"
           "cannot be got through or its grid calls a lane open that never opens.\n";
}

Options ParseCommandLine(const std::vector<std::string>& arguments) {
    Options options;
    bool sceneGiven = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        auto value = [&]() -> const std::string& {
            if (i + 1 >= arguments.size()) throw UsageError(option + " needs a value");
            return arguments[++i];
        };
        if (option == "--headless") {
            options.headless = true;
        } else if (option == "--help" || option == "-h") {
            options.help = true;
        } else if (option == "--scene") {
            options.scene = ParseNumber<int>(option, value());
            sceneGiven = true;
            if (options.scene < 0) throw UsageError("--scene: a scene index is 0 or more");
        } else if (option == "--seed") {
            options.seed = value();
        } else if (option == "--frames") {
            options.frames = ParseNumber<long>(option, value());
            // As many frames as a replay may hold, and no more.
            if (options.frames < 0 || options.frames > ReplayScript::kLastPlayableFrame) {
                throw UsageError("--frames: the count is 0 to " +
                                 std::to_string(ReplayScript::kLastPlayableFrame));
            }
        } else if (option == "--dt") {
            options.dt = ParseNumber<float>(option, value());
            if (!std::isfinite(options.dt) || options.dt <= 0.0f || options.dt > 1.0f) {
                throw UsageError("--dt: the frame time is more than 0 and at most 1 second");
            }
        } else if (option == "--screen") {
            const std::string& text = value();
            const std::size_t x = text.find('x');
            if (x == std::string::npos) throw UsageError("--screen: '" + text + "' is not WxH");
            options.screenWidth = ParseNumber<int>(option, text.substr(0, x));
            options.screenHeight = ParseNumber<int>(option, text.substr(x + 1));
            options.screenGiven = true;
            if (options.screenWidth < 16 || options.screenHeight < 16 ||
                options.screenWidth > kLargestScreen || options.screenHeight > kLargestScreen) {
                throw UsageError("--screen: '" + text + "' is outside 16 to 16384 pixels");
            }
        } else if (option == "--safe-area") {
            options.safeArea = ParseSafeArea(option, value());
        } else if (option == "--replay") {
            options.replayPath = value();
        } else if (option == "--record") {
            options.recordPath = value();
        } else if (option == "--report") {
            options.reportPath = value();
        } else if (option == "--prefs") {
            options.prefsPath = value();
        } else if (option == "--remote-settings") {
            options.remoteSettings = value();
            if (options.remoteSettings.empty())
                throw UsageError("--remote-settings needs an address or a file");
        } else if (option == "--audio") {
            options.audioPath = value();
        } else if (option == "--screenshot") {
            options.screenshotPath = value();
        } else if (option == "--preview-course") {
            options.previewCourseMetres = ParseNumber<float>(option, value());
            if (!(*options.previewCourseMetres > 0.0f) ||
                !std::isfinite(*options.previewCourseMetres)) {
                throw UsageError("--preview-course: the distance is more than 0 metres");
            }
        } else if (option == "--preview-speed") {
            options.previewSpeed = ParseNumber<float>(option, value());
            if (!(options.previewSpeed > 0.0f) || !std::isfinite(options.previewSpeed)) {
                throw UsageError("--preview-speed: the speed is more than 0 metres per second");
            }
        } else if (option == "--bot") {
            options.bot = true;
        } else if (option == "--bot-skill") {
            options.botSkill = ParseNumber<float>(option, value());
            if (!(options.botSkill >= 0.0f && options.botSkill <= 1.0f)) {
                throw UsageError("--bot-skill: the skill is 0 to 1");
            }
        } else if (option == "--bot-player") {
            options.botPlayer = value();
            if (!BotPlayer::ParseStyle(options.botPlayer)) {
                throw UsageError("--bot-player: '" + options.botPlayer +
                                 "' is not bot, idle or straight");
            }
        } else if (option == "--fairness") {
            options.fairness = true;
        } else if (option == "--fairness-piece") {
            options.fairness = true;
            options.fairnessPieces.push_back(value());
        } else if (option == "--stats") {
            options.stats = true;
        } else if (option == "--seeds") {
            options.seeds = ParseNumber<int>(option, value());
            if (options.seeds < 1 || options.seeds > Options::kMaxSeeds) {
                throw UsageError("--seeds: the count is 1 to " +
                                 std::to_string(Options::kMaxSeeds));
            }
        } else if (option == "--first-seed") {
            options.firstSeed = ParseNumber<int>(option, value());
            if (options.firstSeed < 0 || options.firstSeed > Options::kMaxFirstSeed) {
                throw UsageError("--first-seed: the seed is 0 to " +
                                 std::to_string(Options::kMaxFirstSeed));
            }
        } else if (option == "--jobs") {
            options.jobs = ParseNumber<int>(option, value());
            if (options.jobs < 1 || options.jobs > Options::kMaxJobs) {
                throw UsageError("--jobs: the count is 1 to " + std::to_string(Options::kMaxJobs));
            }
        } else {
            throw UsageError("unknown option '" + option + "'");
        }
    }
    // The screen is --screen's, or headless the phone's default; the window checks its own.
    if (options.screenGiven || options.headless) {
        if (const std::optional<std::string> problem =
                SafeAreaProblem(options.safeArea, options.screenWidth, options.screenHeight)) {
            throw UsageError(*problem);
        }
    }
    if (!options.audioPath.empty() && !options.headless)
        throw UsageError("--audio: a window plays its sound; --audio renders a headless one");
    // A bot plays the gameplay scene unless told otherwise.
    if ((options.bot || options.stats) && !sceneGiven) options.scene = 1;
    return options;
}

std::optional<Options> OptionsOfMain(int argc, char** argv, int& exitCode) {
    Options options;
    try {
        options = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& error) {
        std::cerr << "halbrook: " << EscapeControls(error.what()) << '\n';
        exitCode = 2;
        return std::nullopt;
    }
    if (options.help) {
        std::cout << UsageText();
        exitCode = 0;
        return std::nullopt;
    }
    return options;
}

}  // namespace Halbrook::App
