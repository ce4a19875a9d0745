#include "platform/prefs/text_store_prefs.h"

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "platform/core/log.h"
#include "platform/prefs/pref_kind.h"

namespace Halbrook {
namespace {

constexpr const char* kKeyPrefix = "halbrook.prefs.";

bool KeptAsIs(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

std::string Encode(const std::variant<int, float>& value) {
    char text[24];
    if (const int* integer = std::get_if<int>(&value)) {
        std::snprintf(text, sizeof text, "i %d", *integer);
    } else {
        std::snprintf(text, sizeof text, "f %08x",
                      static_cast<unsigned>(std::bit_cast<uint32_t>(std::get<float>(value))));
    }
    return text;
}

std::optional<std::variant<int, float>> Decode(const std::string& text) {
    if (text.size() < 3 || text[1] != ' ') return std::nullopt;
    const char* digits = text.c_str() + 2;
    char* end = nullptr;
    if (text[0] == 'i') {
        const long long value = std::strtoll(digits, &end, 10);
        if (*end != '\0' || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
        return static_cast<int>(value);
    }
    if (text[0] == 'f' && text.size() == 10) {
        const unsigned long bits = std::strtoul(digits, &end, 16);
        if (*end != '\0') return std::nullopt;
        return std::bit_cast<float>(static_cast<uint32_t>(bits));
    }
    return std::nullopt;
}

}  // namespace

std::string TextStorePrefs::StoreKey(const std::string& key) {
    std::string stored = kKeyPrefix;
    for (const char c : key) {
        const auto byte = static_cast<unsigned char>(c);
        if (KeptAsIs(byte)) {
            stored += c;
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
            stored += escaped;
        }
    }
    return stored;
}

const TextStorePrefs::Value& TextStorePrefs::Lookup(const std::string& key) const {
    const auto found = known_.find(key);
    if (found != known_.end()) return found->second;
    Value value;
    if (const std::optional<std::string> text = store_.Read(StoreKey(key))) {
        value = Decode(*text);
        if (!value) Log::Warning("preference '" + key + "' holds \"" + *text + "\", not a value");
    }
    return known_.emplace(key, value).first->second;
}

void TextStorePrefs::Put(const std::string& key, std::variant<int, float> value) {
    store_.Write(StoreKey(key), Encode(value));
    known_[key] = value;
}

bool TextStorePrefs::HasKey(const std::string& key) const {
    return Lookup(key).has_value();
}

int TextStorePrefs::GetInt(const std::string& key, int defaultValue) const {
    const Value& value = Lookup(key);
    if (!value) return defaultValue;
    if (const int* integer = std::get_if<int>(&*value)) return *integer;
    WarnPrefKindMismatch(key, PrefKind::Float, PrefKind::Int);
    return defaultValue;
}

float TextStorePrefs::GetFloat(const std::string& key, float defaultValue) const {
    const Value& value = Lookup(key);
    if (!value) return defaultValue;
    if (const float* number = std::get_if<float>(&*value)) return *number;
    WarnPrefKindMismatch(key, PrefKind::Int, PrefKind::Float);
    return defaultValue;
}

void TextStorePrefs::SetInt(const std::string& key, int value) {
    Put(key, value);
}

void TextStorePrefs::SetFloat(const std::string& key, float value) {
    Put(key, value);
}

void TextStorePrefs::DeleteKey(const std::string& key) {
    store_.Erase(StoreKey(key));
    known_[key] = std::nullopt;
}

}  // namespace Halbrook
