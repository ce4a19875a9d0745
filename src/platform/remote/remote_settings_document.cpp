/*
 * Turns JSON text into a flat map of strings. Parse checks the size, then the syntax, then the
 * shape, and fills a local document that is returned only once the last value has passed, so a
 * caller never gets part of one.
 */
#include "platform/remote/remote_settings_document.h"

#include <nlohmann/json.hpp>

namespace Halbrook {
namespace {

// Builds phrases for the messages, such as "an array", "a number" or plain "null".
std::string Described(const nlohmann::json& value) {
    if (value.is_null()) return "null";
    const std::string type = value.type_name();
    return (value.is_object() || value.is_array() ? "an " : "a ") + type;
}

}  // namespace

std::optional<RemoteSettingsDocument> RemoteSettingsDocument::Parse(const std::string& text,
                                                                    std::string& problem) {
    if (text.size() > kSizeLimit) {
        problem = "the document is larger than " + std::to_string(kSizeLimit / 1024) + " KB";
        return std::nullopt;
    }
    nlohmann::json json;
    try {
        json = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& error) {
        problem = "the document is not JSON (byte " + std::to_string(error.byte) + ")";
        return std::nullopt;
    } catch (const nlohmann::json::out_of_range&) {
        // Valid JSON syntax can still fail here, for example with the number 1e999.
        problem = "the document holds a number too large to read";
        return std::nullopt;
    }
    if (!json.is_object()) {
        problem = "the document is " + Described(json) + ", not an object";
        return std::nullopt;
    }
    RemoteSettingsDocument document;
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) {
            problem = "the value of \"" + key + "\" is " + Described(value) + ", not a text";
            return std::nullopt;
        }
        // The parsed object holds each name once, so emplace never meets a key already present.
        document.values_.emplace(key, value.get<std::string>());
    }
    document.text_ = text;
    return document;
}

const std::string* RemoteSettingsDocument::Find(const std::string& key) const {
    const auto found = values_.find(key);
    // The pointer refers into this document and is valid only until that document is destroyed or
    // replaced.
    return found == values_.end() ? nullptr : &found->second;
}

}  // namespace Halbrook
