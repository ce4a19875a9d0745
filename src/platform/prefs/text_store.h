// A persistent store of short texts by key, as a browser's local storage is: what the
// preference store on such a platform keeps its values in. Keys and texts given to it are
// plain printable ASCII (TextStorePrefs encodes them so).
#pragma once

#include <optional>
#include <string>

namespace Halbrook {

class ITextStore {
  public:
    virtual ~ITextStore() = default;
    virtual std::optional<std::string> Read(const std::string& key) const = 0;
    virtual void Write(const std::string& key, const std::string& text) = 0;
    virtual void Erase(const std::string& key) = 0;
};

}  // namespace Halbrook
