/*
 * Builds JSON text piece by piece in one string. Each value or key first passes through
 * BeforeValue, which decides on the comma from a stack with one flag for each open container.
 * Begin and End calls must pair up, since End pops that stack, and a key must be followed by
 * exactly one value.
 */
#include "app/json_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace Halbrook::App {
namespace {

// Shortest text that reads back as the same value; JSON has no infinities or NaN.
template <class T>
void AppendNumber(std::string& out, T value) {
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // The longest shortest-form double has 24 characters, as in -2.2250738585072014e-308, so 32 is
    // enough.
    char buffer[32];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, error == std::errc() ? end : buffer);
}

}  // namespace

// A value right after its key takes no comma, as the key already took it. In an array, the first
// value finds the flag false and sets it; the second finds it true and writes ", " first.
void JsonWriter::BeforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    if (!hasElement_.empty()) {
        if (hasElement_.back()) out_ += ", ";
        hasElement_.back() = true;
    }
}

void JsonWriter::BeginObject() {
    BeforeValue();
    out_ += '{';
    hasElement_.push_back(false);
}

void JsonWriter::EndObject() {
    hasElement_.pop_back();
    out_ += '}';
}

void JsonWriter::BeginArray() {
    BeforeValue();
    out_ += '[';
    hasElement_.push_back(false);
}

void JsonWriter::EndArray() {
    hasElement_.pop_back();
    out_ += ']';
}

void JsonWriter::Key(std::string_view key) {
    BeforeValue();
    AppendString(key);
    out_ += ": ";
    afterKey_ = true;
}

void JsonWriter::String(std::string_view value) {
    BeforeValue();
    AppendString(value);
}

void JsonWriter::AppendString(std::string_view value) {
    out_ += '"';
    for (const char c : value) {
        switch (c) {
            case '"':
                out_ += "\\\"";
                break;
            case '\\':
                out_ += "\\\\";
                break;
            case '\n':
                out_ += "\\n";
                break;
            case '\r':
                out_ += "\\r";
                break;
            case '\t':
                out_ += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escaped[8];
                    std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
                    out_ += escaped;
                } else {
                    out_ += c;
                }
        }
    }
    out_ += '"';
}

void JsonWriter::Number(double value) {
    BeforeValue();
    AppendNumber(out_, value);
}

// Kept apart from the double overload so that 0.1f is written as 0.1, not as the widened
// 0.10000000149011612.
void JsonWriter::Number(float value) {
    BeforeValue();
    AppendNumber(out_, value);
}

void JsonWriter::Integer(long long value) {
    BeforeValue();
    out_ += std::to_string(value);
}

void JsonWriter::Bool(bool value) {
    BeforeValue();
    out_ += value ? "true" : "false";
}

void JsonWriter::Vector(Vec3 value) {
    BeginArray();
    Number(value.x);
    Number(value.y);
    Number(value.z);
    EndArray();
}

}  // namespace Halbrook::App
