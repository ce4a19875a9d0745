// A replay file that cannot be read, or a line of it that is refused. what() names the file
// and line: "replay.txt:12: unknown event 'tuch'".
#pragma once

#include <stdexcept>
#include <string>

namespace Halbrook {

class ReplayError : public std::runtime_error {
  public:
    explicit ReplayError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Halbrook
