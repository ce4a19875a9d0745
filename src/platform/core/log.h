// The engine's log. Every message is one line, its control characters escaped (escaped_text.h).
// Lines go to stderr and the newest ten thousand stay in memory, so tests and
// reports can read them; observers hear every line as it is written.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Halbrook {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string message;
};

class Log {
  public:
    using Observer = std::function<void(const LogEntry&)>;

    static void Info(const std::string& message);
    static void Warning(const std::string& message);
    static void Error(const std::string& message);

    static const std::vector<LogEntry>& Entries();
    // Error lines only, in the order they were written.
    static std::vector<std::string> Errors();
    static void Clear();
    // Whether lines are also printed on stderr (on by default).
    static void SetEcho(bool echo);
    // Returns a handle for RemoveObserver.
    static int AddObserver(Observer observer);
    static void RemoveObserver(int handle);

  private:
    static void Write(LogLevel level, const std::string& message);
};

}  // namespace Halbrook
