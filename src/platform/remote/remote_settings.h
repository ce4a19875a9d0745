// Remote settings: the text stored under a key, or the given default when there is none.
#pragma once

#include <string>

namespace Halbrook {

class IRemoteSettings {
  public:
    virtual ~IRemoteSettings() = default;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
};

}  // namespace Halbrook
