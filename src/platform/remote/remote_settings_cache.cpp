/*
 * Keeps one document as three preference entries: its address, its text and its ETag. Store writes
 * them together; Load parses the text again and returns it only if the stored address equals the
 * one asked for.
 */
#include "platform/remote/remote_settings_cache.h"

#include "platform/core/log.h"
#include "platform/prefs/prefs.h"
#include "platform/prefs/prefs_batch.h"

namespace Halbrook {
namespace {

// Renaming any of these keys cuts off copies already kept on players' machines.
const std::string kAddressKey = "RemoteSettings_Address";
const std::string kDocumentKey = "RemoteSettings_Document";
const std::string kETagKey = "RemoteSettings_ETag";

}  // namespace

std::optional<RemoteSettingsCache::Entry> RemoteSettingsCache::Load(
    const std::string& address) const {
    if (!prefs_.HasKey(kDocumentKey) || prefs_.GetText(kAddressKey) != address) return std::nullopt;
    std::string problem;
    std::optional<RemoteSettingsDocument> document =
        RemoteSettingsDocument::Parse(prefs_.GetText(kDocumentKey), problem);
    if (!document) {
        Log::Error("Remote settings: the kept copy is unusable (" + problem + "); it is ignored");
        return std::nullopt;
    }
    return Entry{std::move(*document), prefs_.GetText(kETagKey)};
}

void RemoteSettingsCache::Store(const std::string& address, const RemoteSettingsDocument& document,
                                const std::string& etag) {
    // Named so that it lives until the function returns; an unnamed temporary would be gone before
    // the first write.
    const PrefsBatch batch(prefs_);
    prefs_.SetText(kAddressKey, address);
    prefs_.SetText(kDocumentKey, document.Text());
    prefs_.SetText(kETagKey, etag);
}

}  // namespace Halbrook
