// Remote settings held in memory, for tests. Counts lookups, so a test can check that an owner
// asked for its key once, or not at all.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/remote/remote_settings.h"

namespace Halbrook {

class MemoryRemoteSettings final : public IRemoteSettings {
  public:
    void Set(const std::string& key, const std::string& value) { values_[key] = value; }

    std::string GetString(const std::string& key, const std::string& defaultValue) override;

    // Every key asked for, in order, repeats included.
    const std::vector<std::string>& Lookups() const { return lookups_; }
    int LookupCount() const { return static_cast<int>(lookups_.size()); }

  private:
    std::map<std::string, std::string> values_;
    std::vector<std::string> lookups_;
};

}  // namespace Halbrook
