#include "platform/web/local_storage.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

#include "platform/core/log.h"

namespace Halbrook::Web {
namespace {

using HeldText = std::unique_ptr<char, decltype(&std::free)>;

// The item's text; "" with *found 0 when the key is absent, or with *found -1 and the
// browser's reason as the text when the storage refused to be read.
EM_JS(char*, ReadItem, (const char* key, int* found), {
    let text;
    try {
        text = window.localStorage.getItem(UTF8ToString(key));
        HEAP32[found >> 2] = text == null ? 0 : 1;
    } catch (e) {
        text = String(e && e.name ? e.name + ": " + e.message : e);
        HEAP32[found >> 2] = -1;
    }
    const size = lengthBytesUTF8(text || "") + 1;
    const copy = _malloc(size);
    stringToUTF8(text || "", copy, size);
    return copy;
});

// Null when the write was kept, else the browser's reason (malloc'd).
EM_JS(char*, WriteItem, (const char* key, const char* text), {
    try {
        if (text) {
            window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
        } else {
            window.localStorage.removeItem(UTF8ToString(key));
        }
        return 0;
    } catch (e) {
        const reason = String(e && e.name ? e.name + ": " + e.message : e);
        const size = lengthBytesUTF8(reason) + 1;
        const copy = _malloc(size);
        stringToUTF8(reason, copy, size);
        return copy;
    }
});

EM_JS(void, TellPageStorageRefused, (const char* reason), {
    if (window.halbrook && window.halbrook.storageRefused)
        window.halbrook.storageRefused(UTF8ToString(reason));
});

}  // namespace

std::optional<std::string> LocalStorage::Read(const std::string& key) const {
    const auto unkept = unkept_.find(key);
    if (unkept != unkept_.end()) return unkept->second;
    int found = 0;
    const HeldText text(ReadItem(key.c_str(), &found), &std::free);
    if (found == 1) return std::string(text.get());
    if (found < 0) Refused(text.get());
    return std::nullopt;
}

void LocalStorage::Write(const std::string& key, const std::string& text) {
    const HeldText refusal(WriteItem(key.c_str(), text.c_str()), &std::free);
    if (!refusal) {
        unkept_.erase(key);
        return;
    }
    unkept_[key] = text;
    Refused(refusal.get());
}

void LocalStorage::Erase(const std::string& key) {
    const HeldText refusal(WriteItem(key.c_str(), nullptr), &std::free);
    if (!refusal) {
        unkept_.erase(key);
        return;
    }
    unkept_[key] = std::nullopt;
    Refused(refusal.get());
}

void LocalStorage::Refused(const std::string& reason) const {
    if (told_) return;
    told_ = true;
    Log::Warning("the page's storage refused to keep the game's settings (" + reason + ")");
    TellPageStorageRefused(reason.c_str());
}

}  // namespace Halbrook::Web
