// A content file that cannot be loaded: the message names the file, the 1-based line and what
// was wrong, so that a designer can go straight to the faulty line.
#pragma once

#include <stdexcept>
#include <string>

namespace Halbrook {

class ContentError : public std::runtime_error {
  public:
    // `line` 0: the fault is in the file as a whole (it cannot be opened, say).
    ContentError(std::string file, int line, const std::string& problem);

    const std::string& File() const { return file_; }
    int Line() const { return line_; }

  private:
    std::string file_;
    int line_;
};

}  // namespace Halbrook
