// Remote settings read from a local text file, for development and the headless run.
//
//     # difficulty overrides
//     crusherSpeed = 5,6,7,8,9
//     coinWeight   = 1.5,2     # a trailing comment
//
// One `key = value` per line; blank lines and everything from a `#` on are ignored, so a
// value cannot hold a `#`. Blanks around key and value are dropped; a key has no blanks inside;
// a value may be empty. A malformed line (no `=`, an empty key, a key with blanks, a key given
// twice) is logged as an error naming file and line and skipped: each key stands alone, so
// the file's other lines still load. A file that cannot be read is logged, and every lookup
// returns its default.
#pragma once

#include <map>
#include <string>

#include "platform/remote/remote_settings.h"

namespace Halbrook {

class FileRemoteSettings final : public IRemoteSettings {
  public:
    explicit FileRemoteSettings(const std::string& path);

    std::string GetString(const std::string& key, const std::string& defaultValue) override;

  private:
    void ParseLine(const std::string& path, int lineNumber, const std::string& line);

    struct Entry {
        std::string value;
        int lineNumber;
    };
    std::map<std::string, Entry, std::less<>> values_;
};

}  // namespace Halbrook
