// Where a session's report goes: `--report FILE` (the JSON report in the file), `--report -`
// (the JSON report on standard output), or neither (a short summary on standard output). The
// file is opened before the session plays, so a path that cannot be written ends the game at
// once; a full disk shows when the report is written.
#pragma once

#include <fstream>
#include <memory>
#include <string>

namespace Halbrook::App {

class RunReport;

class ReportSink {
  public:
    // Null, with a line on stderr, when the file cannot be opened for writing.
    static std::unique_ptr<ReportSink> Open(const std::string& path);

    // Writes the report (or its summary); false, with a line on stderr, when it could not.
    bool Write(const RunReport& report);

  private:
    explicit ReportSink(std::string path) : path_(std::move(path)) {}

    std::string path_;
    std::ofstream file_;
};

}  // namespace Halbrook::App
