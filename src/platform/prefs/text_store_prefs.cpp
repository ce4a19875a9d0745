#include "platform/prefs/text_store_prefs.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "platform/core/log.h"
#include "platform/prefs/pref_kind.h"

namespace Halbrook {
namespace {

// Part of every stored key, so changing it would leave the existing entries unfound.
constexpr const char* kKeyPrefix = "halbrook.prefs.";

// A key's bytes kept as they are; every other is written as %XX.
bool KeptInKey(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

// A text's: printable ASCII but "%".
bool KeptInText(unsigned char c) {
    return c >= ' ' && c <= '~' && c != '%';
}

// `text` with every byte that `kept` refuses written as %XX, added to `out`.
void AppendEscaped(std::string& out, const std::string& text, bool (*kept)(unsigned char)) {
    // Both filters refuse "%" itself, so a percent sign in the result always starts an escape. The
    // key "ui volume" becomes "ui%20volume".
    out.reserve(out.size() + text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (kept(byte)) {
            out += c;
        } else {
            // Room for the percent sign, two hex digits and the closing zero.
            char code[4];
            std::snprintf(code, sizeof code, "%%%02X", byte);
            out += code;
        }
    }
}

std::optional<std::string> UnescapedText(std::string_view escaped) {
    std::string text;
    text.reserve(escaped.size());
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != '%') {
            text += escaped[i];
            continue;
        }
        // Two characters must follow the percent sign. In "a%4" it stands at 1 and the size is 3,
        // so 1 + 2 >= 3 and the text is refused.
        if (i + 2 >= escaped.size()) return std::nullopt;
        unsigned byte = 0;
        const auto [end, error] =
            std::from_chars(escaped.data() + i + 1, escaped.data() + i + 3, byte, 16);
        // Parsing must use up both digits: "%4g" stops after the 4 and is refused.
        if (error != std::errc() || end != escaped.data() + i + 3) return std::nullopt;
        text += static_cast<char>(byte);
        i += 2;
    }
    return text;
}

// 2.5f becomes "f 40200000", its bit pattern in eight hex digits, so no rounding occurs. The
// longest number entry, "i -2147483648", has 13 characters and fits the buffer.
std::string Encode(const std::variant<int, float, std::string>& value) {
    if (const std::string* kept = std::get_if<std::string>(&value)) {
        std::string entry = "t ";
        AppendEscaped(entry, *kept, KeptInText);
        return entry;
    }
    char text[24];
    if (const int* integer = std::get_if<int>(&value)) {
        std::snprintf(text, sizeof text, "i %d", *integer);
    } else {
        std::snprintf(text, sizeof text, "f %08x",
                      static_cast<unsigned>(std::bit_cast<uint32_t>(std::get<float>(value))));
    }
    return text;
}

// The inverse of Encode; gives nothing for text that it cannot read. Texts are handled before the
// length test because an empty one is just "t ", two characters long.
std::optional<std::variant<int, float, std::string>> Decode(const std::string& text) {
    if (text.size() >= 2 && text[0] == 't' && text[1] == ' ') {
        if (std::optional<std::string> kept = UnescapedText(std::string_view(text).substr(2)))
            return *std::move(kept);
        return std::nullopt;
    }
    if (text.size() < 3 || text[1] != ' ') return std::nullopt;
    const char* digits = text.c_str() + 2;
    char* end = nullptr;
    if (text[0] == 'i') {
        // strtoll stops at the limits of long long on overflow, and those lie outside the int
        // range, so oversized numbers are refused too.
        const long long value = std::strtoll(digits, &end, 10);
        if (*end != '\0' || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
        return static_cast<int>(value);
    }
    // The length of 10 leaves eight hex digits, which cannot exceed 32 bits.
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
    AppendEscaped(stored, key, KeptInKey);
    return stored;
}

TextStorePrefs::Value TextStorePrefs::Lookup(const std::string& key) const {
    const std::optional<std::string> text = store_.Read(StoreKey(key));
    if (!text) return std::nullopt;
    Value value = Decode(*text);
    if (!value) {
        const auto [warned, first] = warned_.try_emplace(key, *text);
        if (first || warned->second != *text) {
            warned->second = *text;
            Log::Warning("preference '" + key + "' holds \"" + *text + "\", not a value");
        }
    }
    return value;
}

void TextStorePrefs::Put(const std::string& key, const Stored& value) {
    store_.Write(StoreKey(key), Encode(value));
}

bool TextStorePrefs::HasKey(const std::string& key) const {
    return Lookup(key).has_value();
}

int TextStorePrefs::GetInt(const std::string& key, int defaultValue) const {
    const Value value = Lookup(key);
    if (!value) return defaultValue;
    if (const int* integer = std::get_if<int>(&*value)) return *integer;
    WarnPrefKindMismatch(key, static_cast<PrefKind>(value->index()), PrefKind::Int);
    return defaultValue;
}

float TextStorePrefs::GetFloat(const std::string& key, float defaultValue) const {
    const Value value = Lookup(key);
    if (!value) return defaultValue;
    if (const float* number = std::get_if<float>(&*value)) return *number;
    WarnPrefKindMismatch(key, static_cast<PrefKind>(value->index()), PrefKind::Float);
    return defaultValue;
}

std::string TextStorePrefs::GetText(const std::string& key, const std::string& defaultValue) const {
    const Value value = Lookup(key);
    if (!value) return defaultValue;
    if (const std::string* text = std::get_if<std::string>(&*value)) return *text;
    WarnPrefKindMismatch(key, static_cast<PrefKind>(value->index()), PrefKind::Text);
    return defaultValue;
}

void TextStorePrefs::SetInt(const std::string& key, int value) {
    Put(key, value);
}

void TextStorePrefs::SetFloat(const std::string& key, float value) {
    Put(key, value);
}

void TextStorePrefs::SetText(const std::string& key, const std::string& value) {
    Put(key, value);
}

void TextStorePrefs::DeleteKey(const std::string& key) {
    store_.Erase(StoreKey(key));
}

}  // namespace Halbrook
