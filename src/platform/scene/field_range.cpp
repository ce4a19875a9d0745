#include "platform/scene/field_range.h"

#include <cstdio>

namespace Halbrook {
namespace {

// Seven significant digits, as much as a float holds: 0.5, 1000, 1e+30, nan.
std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", value);
    return text;
}

}  // namespace

std::string FieldRange::Text() const {
    return Number(min) + " to " + Number(max);
}

std::string FieldRange::Refusal(std::string_view key, double value) const {
    return std::string(key) + " = " + Number(value) + " is outside its range " + Text();
}

}  // namespace Halbrook
