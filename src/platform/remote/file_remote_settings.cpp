/*
 * Reads the entire file during construction, so later lookups touch only memory. The constructor
 * opens the file and hands each line, with its number counted from 1, to ParseLine, which either
 * adds one entry to values_ or logs why the line is skipped. GetString then answers from that map
 * or gives back the caller's default.
 */
#include "platform/remote/file_remote_settings.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "platform/core/log.h"

namespace Halbrook {
namespace {

// The carriage return counts as a blank because getline removes only the newline, so a line with a
// CRLF ending can still carry one.
constexpr std::string_view kBlanks = " \t\r";

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(kBlanks);
    // For a text of blanks alone, substr with npos as its start would throw.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

FileRemoteSettings::FileRemoteSettings(const std::string& path) {
    auto refuseFile = [&](const std::string& why) {
        Log::Error("Cannot read the remote settings file " + path + " (" + why +
                   "); every remote setting keeps its default");
    };
    // A folder opens as a stream and fails only once read, which looks like an empty file.
    std::error_code notFound;
    if (std::filesystem::is_directory(path, notFound)) {
        refuseFile("a folder stands where the file should be");
        return;
    }
    std::ifstream file(path);
    if (!file) {
        refuseFile(std::strerror(errno));
        return;
    }
    std::string line;
    for (int lineNumber = 1; std::getline(file, line); ++lineNumber)
        ParseLine(path, lineNumber, line);
    // The loop ends the same way at the end of the file and on a read error; bad() tells them
    // apart. Entries read before the error are dropped, so half a file is never used.
    if (file.bad()) {
        values_.clear();
        refuseFile("a read error");
    }
}

void FileRemoteSettings::ParseLine(const std::string& path, int lineNumber,
                                   const std::string& line) {
    const std::string_view content = Trim(std::string_view(line).substr(0, line.find('#')));
    if (content.empty()) return;
    auto refuse = [&](const std::string& problem) {
        Log::Error(path + ":" + std::to_string(lineNumber) + ": " + problem +
                   "; the line is ignored");
    };
    // The first '=' splits the line: "a = b=c" gives the key "a" and the value "b=c".
    const auto equals = content.find('=');
    if (equals == std::string_view::npos) {
        refuse("expected 'key = value', found '" + std::string(content) + "'");
        return;
    }
    const std::string_view key = Trim(content.substr(0, equals));
    if (key.empty()) {
        refuse("missing key before '='");
        return;
    }
    if (key.find_first_of(kBlanks) != std::string_view::npos) {
        refuse("key '" + std::string(key) + "' contains blanks");
        return;
    }
    // The first line to give a key wins, and its stored number lets the message point back to it.
    if (const auto earlier = values_.find(key); earlier != values_.end()) {
        refuse("key '" + std::string(key) + "' was already given on line " +
               std::to_string(earlier->second.lineNumber));
        return;
    }
    values_.emplace(key, Entry{std::string(Trim(content.substr(equals + 1))), lineNumber});
}

std::string FileRemoteSettings::GetString(const std::string& key, const std::string& defaultValue) {
    const auto found = values_.find(key);
    return found == values_.end() ? defaultValue : found->second.value;
}

}  // namespace Halbrook
