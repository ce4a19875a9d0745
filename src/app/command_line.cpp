#include "app/command_line.h"

#include <charconv>
#include <cmath>
#include <iostream>

namespace Halbrook::App {
namespace {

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

}  // namespace

const char* UsageText() {
    return "usage: halbrook [--headless] [--scene N] [--seed TEXT] [--frames N] [--dt SECONDS]\n"
           "                [--screen WxH] [--replay FILE] [--record FILE] [--report FILE]\n"
           "                [--prefs PATH] [--screenshot FILE.png]\n"
           "                [--preview-course METRES [--preview-speed M_PER_S]]\n"
           "Without --headless the game opens a window (at the main menu unless --scene\n"
           "says otherwise; --screen sets its size, 540x960 by default). --screenshot with\n"
           "--frames N saves frame N as a PNG and exits. --preview-course carries the player\n"
           "along the course centre as a ghost, 17 m/s unless --preview-speed says\n"
           "otherwise, with the crusher held, until it passes z = METRES (in the window\n"
           "too, where --screenshot shows the course --frames N frames in).\n";
}

Options ParseCommandLine(const std::vector<std::string>& arguments) {
    Options options;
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
            if (options.scene < 0) throw UsageError("--scene: a scene index is 0 or more");
        } else if (option == "--seed") {
            options.seed = value();
        } else if (option == "--frames") {
            options.frames = ParseNumber<long>(option, value());
            if (options.frames < 0) throw UsageError("--frames: the count is 0 or more");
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
                options.screenWidth > 16384 || options.screenHeight > 16384) {
                throw UsageError("--screen: '" + text + "' is outside 16 to 16384 pixels");
            }
        } else if (option == "--replay") {
            options.replayPath = value();
        } else if (option == "--record") {
            options.recordPath = value();
        } else if (option == "--report") {
            options.reportPath = value();
        } else if (option == "--prefs") {
            options.prefsPath = value();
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
        } else {
            throw UsageError("unknown option '" + option + "'");
        }
    }
    return options;
}

std::optional<Options> OptionsOfMain(int argc, char** argv, int& exitCode) {
    Options options;
    try {
        options = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& error) {
        std::cerr << "halbrook: " << error.what() << '\n';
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
