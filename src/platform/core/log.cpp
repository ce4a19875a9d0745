#include "platform/core/log.h"

#include <iostream>
#include <utility>

#include "platform/core/escaped_text.h"

namespace Halbrook {
namespace {

constexpr std::size_t kMaxKeptEntries = 10000;

struct LogState {
    std::vector<LogEntry> entries;
    std::vector<std::pair<int, Log::Observer>> observers;
    int nextHandle = 1;
    bool echo = true;
};

// Built on first use, so code that logs during static initialisation finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "";
}

}  // namespace

void Log::Info(const std::string& message) {
    Write(LogLevel::Info, message);
}
void Log::Warning(const std::string& message) {
    Write(LogLevel::Warning, message);
}
void Log::Error(const std::string& message) {
    Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, const std::string& message) {
    LogState& state = State();
    // Messages quote outside text: each stays one line, whatever that text holds.
    const LogEntry entry{level, EscapeControls(message)};
    // A long session keeps its newest lines only; observers (the run report) hear them all.
    if (state.entries.size() >= kMaxKeptEntries) {
        state.entries.erase(state.entries.begin(), state.entries.begin() + kMaxKeptEntries / 2);
    }
    state.entries.push_back(entry);
    if (state.echo) std::cerr << "halbrook " << LevelName(level) << ": " << entry.message << '\n';
    // Observers may log, add or remove observers themselves; walk a copy.
    const auto observers = state.observers;
    for (const auto& [handle, observer] : observers)
        observer(entry);
}

// Refers to the live list: a later line or Clear can invalidate iterators and references into it.
const std::vector<LogEntry>& Log::Entries() {
    return State().entries;
}

std::vector<std::string> Log::Errors() {
    std::vector<std::string> errors;
    for (const LogEntry& entry : State().entries) {
        if (entry.level == LogLevel::Error) errors.push_back(entry.message);
    }
    return errors;
}

void Log::Clear() {
    State().entries.clear();
}
void Log::SetEcho(bool echo) {
    State().echo = echo;
}

// Handles count up from 1, and removing an observer does not free its number for reuse.
int Log::AddObserver(Observer observer) {
    LogState& state = State();
    state.observers.emplace_back(state.nextHandle, std::move(observer));
    return state.nextHandle++;
}

void Log::RemoveObserver(int handle) {
    auto& observers = State().observers;
    std::erase_if(observers, [handle](const auto& entry) { return entry.first == handle; });
}

}  // namespace Halbrook
