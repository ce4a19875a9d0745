// The last good remote settings document, kept in the preference store with its ETag and the
// address it came from, so that the game starts on it before (or without) the network, and asks
// the server only whether it changed. A document is kept for its own address only.
#pragma once

#include <optional>
#include <string>

#include "platform/remote/remote_settings_document.h"

namespace Halbrook {

class IPrefs;

class RemoteSettingsCache {
  public:
    struct Entry {
        RemoteSettingsDocument document;
        std::string etag;
    };

    explicit RemoteSettingsCache(IPrefs& prefs) : prefs_(prefs) {}

    // The document kept for `address`, or nullopt when none is (one that no longer reads is
    // logged and left out).
    std::optional<Entry> Load(const std::string& address) const;
    // Keeps `document` and its ETag for `address` in place of what was kept, all three together.
    void Store(const std::string& address, const RemoteSettingsDocument& document,
               const std::string& etag);

  private:
    IPrefs& prefs_;
};

}  // namespace Halbrook
