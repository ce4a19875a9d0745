#include "headless_run_support.h"

#include <sys/wait.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>

namespace Halbrook::Testing {
namespace {

// A file that cannot be opened gives an empty string, which is how a run that wrote no report
// shows up.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Single quotes keep the shell from expanding anything. A quote inside closes the string, adds an
// escaped quote and reopens it: it's becomes 'it'\''s'.
std::string Quote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

std::string FlingAt(int64_t frame) {
    std::string replay;
    for (const auto& [offset, rest] :
         std::vector<std::pair<int, std::string>>{{0, "touch began 540 500"},
                                                  {2, "touch moved 540 700"},
                                                  {4, "touch moved 540 900"},
                                                  {6, "touch moved 540 1100"},
                                                  {8, "touch moved 540 1140"},
                                                  {10, "touch ended 540 1140"}}) {
        replay += std::to_string(frame + offset) + " " + rest + "\n";
    }
    return replay;
}

HeadlessRun RunHeadless(const std::string& replay, const std::vector<std::string>& arguments) {
    // The process id keeps test processes running side by side apart, and rand() the runs within
    // one process.
    const auto dir =
        std::filesystem::temp_directory_path() /
        ("halbrook-run-" + std::to_string(::getpid()) + "-" + std::to_string(std::rand()));
    std::filesystem::create_directories(dir);
    // The temporary stream is closed at the end of this statement, so the replay is on disk before
    // the command starts.
    std::ofstream(dir / "input.replay") << replay;
    std::string command = std::string(HALBROOK_BINARY) + " --headless --replay " +
                          Quote((dir / "input.replay").string()) + " --report " +
                          Quote((dir / "report.json").string()) + " --prefs " +
                          Quote((dir / "prefs.db").string());
    for (const std::string& argument : arguments)
        command += " " + Quote(argument);
    command += " 2>" + Quote((dir / "stderr.txt").string());
    const int status = std::system(command.c_str());
    HeadlessRun run;
    // std::system returns a wait status, from which the exit code must be extracted; -1 means
    // there was no normal exit.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.report = ReadAll(dir / "report.json");
    run.errors = ReadAll(dir / "stderr.txt");
    std::filesystem::remove_all(dir);
    return run;
}

std::string HeadlessRun::StringField(const std::string& key) const {
    std::smatch match;
    if (!std::regex_search(report, match, std::regex("\"" + key + "\": \"([^\"]*)\""))) {
        throw std::runtime_error("the report has no text field " + key + ": " + report);
    }
    return match[1];
}

double HeadlessRun::NumberField(const std::string& key) const {
    std::smatch match;
    // The quotes around the key keep "score" from matching inside "exactScore".
    if (!std::regex_search(report, match, std::regex("\"" + key + "\": (-?[0-9.e+-]+)"))) {
        throw std::runtime_error("the report has no number field " + key + ": " + report);
    }
    return std::stod(match[1]);
}

Vec3 HeadlessRun::VectorField(const std::string& objectKey, const std::string& vectorKey) const {
    const std::string number = "(-?[0-9.e+-]+)";
    std::smatch match;
    // [^}]* keeps the match from running past the first closing brace into another object.
    const std::regex pattern("\"" + objectKey + "\": \\{[^}]*\"" + vectorKey + "\": \\[" + number +
                             ", " + number + ", " + number + "\\]");
    if (!std::regex_search(report, match, pattern)) {
        throw std::runtime_error("the report has no " + objectKey + "." + vectorKey);
    }
    return {std::stof(match[1]), std::stof(match[2]), std::stof(match[3])};
}

std::vector<std::string> HeadlessRun::EventNames(const std::string& kind) const {
    std::vector<std::string> names;
    const std::regex pattern("\"kind\": \"" + kind + "\", \"name\": \"([^\"]*)\"");
    for (auto it = std::sregex_iterator(report.begin(), report.end(), pattern);
         it != std::sregex_iterator(); ++it) {
        names.push_back((*it)[1]);
    }
    return names;
}

std::vector<int64_t> HeadlessRun::EventFrames(const std::string& kind,
                                              const std::string& name) const {
    std::vector<int64_t> frames;
    // Frame, kind and name must stand next to each other in this order in the report.
    const std::regex pattern("\"frame\": ([0-9]+), \"kind\": \"" + kind + "\", \"name\": \"" +
                             name + "\"");
    for (auto it = std::sregex_iterator(report.begin(), report.end(), pattern);
         it != std::sregex_iterator(); ++it) {
        frames.push_back(std::stoll((*it)[1]));
    }
    return frames;
}

}  // namespace Halbrook::Testing
