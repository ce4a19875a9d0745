/*
 * Passes keys and texts as C strings to small JavaScript helpers around the browser's storage.
 * Each helper swallows the exceptions the storage throws, so a refused read looks like an absent
 * key, and a refused write or erase returns normally without telling the caller.
 */
#include "platform/web/local_storage.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

namespace Halbrook::Web {
namespace {

// Null when the key is absent or the storage refused; else a malloc'd copy for the caller.
EM_JS(char*, ReadItem, (const char* key), {
    let text = null;
    try {
        text = window.localStorage.getItem(UTF8ToString(key));
    } catch (e) {
    }
    if (text == null) return 0;
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});

EM_JS(void, WriteItem, (const char* key, const char* text), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(text));
    } catch (e) {
    }
});

EM_JS(void, RemoveItem, (const char* key), {
    try {
        window.localStorage.removeItem(UTF8ToString(key));
    } catch (e) {
    }
});

}  // namespace

std::optional<std::string> LocalStorage::Read(const std::string& key) const {
    // The buffer comes from _malloc, so std::free has to release it; the unique_ptr does that even
    // if building the string throws.
    const std::unique_ptr<char, decltype(&std::free)> text(ReadItem(key.c_str()), &std::free);
    // Only a null pointer means no item: an item holding empty text arrives as a one-byte buffer
    // and reads as an empty string.
    if (!text) return std::nullopt;
    return std::string(text.get());
}

void LocalStorage::Write(const std::string& key, const std::string& text) {
    WriteItem(key.c_str(), text.c_str());
}

void LocalStorage::Erase(const std::string& key) {
    RemoveItem(key.c_str());
}

}  // namespace Halbrook::Web
