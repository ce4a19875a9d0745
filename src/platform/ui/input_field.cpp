#include "platform/ui/input_field.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <utility>

#include "platform/input/input_state.h"
#include "platform/scene/game_object.h"

namespace Halbrook {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    // For " 12 " the first and last kept characters are at 1 and 2, so the length is 2 - 1 + 1 =
    // 2.
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// A complaint quotes at most this much of the text, so a long text still makes a short line.
constexpr std::size_t kQuotedLength = 40;

[[noreturn]] void Refuse(std::string_view text, const char* kind, const std::string& why) {
    const std::string quoted = text.size() <= kQuotedLength
                                   ? "\"" + std::string(text) + "\""
                                   : "\"" + std::string(text.substr(0, kQuotedLength)) + "...\" (" +
                                         std::to_string(text.size()) + " characters)";
    throw std::invalid_argument(quoted + " is not " + kind + ": " + why);
}

// Where a character of the trimmed text sits in the text as given, counted from 1.
std::string At(std::string_view text, std::string_view trimmed, std::size_t index) {
    // The pointer difference is valid only because the trimmed view lies inside the text's own
    // buffer. In "  12x" the x has index 2 after two skipped spaces, which gives character 5. Trim
    // returns a detached view for blank text, so the parsers refuse that case before asking for a
    // position.
    return "character " + std::to_string(trimmed.data() - text.data() + index + 1);
}

std::string Unexpected(std::string_view text, std::string_view trimmed, std::size_t index) {
    return "unexpected '" + std::string(1, trimmed[index]) + "' at " + At(text, trimmed, index);
}

// Runs `parse`, putting the field's object in front of any complaint about its text.
template <class Parse>
auto NamingField(const InputField& field, Parse parse) {
    try {
        // Only std::invalid_argument is reworded; other exceptions pass through unchanged.
        return parse();
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument("input field '" + field.GetGameObject().Name() +
                                    "': " + error.what());
    }
}

}  // namespace

InputField::ListenerHandle InputField::AddEndEditListener(
    std::function<void(const std::string&)> listener) {
    return endEditListeners_.Add(std::move(listener));
}

bool InputField::RemoveEndEditListener(ListenerHandle handle) {
    return endEditListeners_.Remove(handle);
}

bool InputField::EndEdit() {
    if (!IsActiveAndEnabled()) return false;
    // Listeners may change the text; each hears it as the edit left it.
    const std::string edited = text;
    endEditListeners_.Invoke(edited);
    return true;
}

void InputField::Update() {
    for (const TextEntry& entry : GetInput().textEntries) {
        if (entry.objectName != GetGameObject().Name()) continue;
        text = entry.text;
        problem.clear();
        EndEdit();
    }
}

int InputField::ReadInteger() const {
    return NamingField(*this, [this] { return ParseInteger(text); });
}

float InputField::ReadDecimal(NumberCulture culture) const {
    return NamingField(*this, [this, culture] { return ParseDecimal(text, culture); });
}

int InputField::ParseInteger(std::string_view text) {
    constexpr const char* kKind = "a whole number";
    const std::string_view trimmed = Trim(text);
    if (trimmed.empty()) Refuse(text, kKind, "there are no digits");
    const std::size_t digitsFrom = (trimmed[0] == '+' || trimmed[0] == '-') ? 1 : 0;
    if (digitsFrom == trimmed.size()) Refuse(text, kKind, "a sign without digits");
    // from_chars would stop quietly at the first non-digit and read "12x" as 12, so every
    // character is checked beforehand. This also refuses a second sign, as in "+-5".
    for (std::size_t k = digitsFrom; k < trimmed.size(); ++k) {
        if (!IsDigit(trimmed[k])) Refuse(text, kKind, Unexpected(text, trimmed, k));
    }
    // from_chars takes a minus sign but no plus sign.
    const std::size_t parseFrom = trimmed[0] == '+' ? 1 : 0;
    int value = 0;
    const auto [end, error] =
        std::from_chars(trimmed.data() + parseFrom, trimmed.data() + trimmed.size(), value);
    // With the digits already checked, range is the only thing left to fail: 2147483648 is
    // refused, while -2147483648 is accepted.
    if (error == std::errc::result_out_of_range) {
        Refuse(text, kKind, "it is outside the range of a 32-bit integer");
    }
    return value;
}

// Reads sign, whole digits with separators, fraction and exponent in that order, copying them into
// plain form. With ',' for groups and '.' for decimals, "-1,234.5e-2" becomes "-1234.5e-2" and
// yields -12.345.
float InputField::ParseDecimal(std::string_view text, NumberCulture culture) {
    constexpr const char* kKind = "a decimal number";
    const std::string_view trimmed = Trim(text);
    if (trimmed.empty()) Refuse(text, kKind, "there are no digits");
    // The number without its group separators and plus sign, as from_chars reads it.
    std::string plain;
    std::size_t i = 0;
    if (trimmed[i] == '+' || trimmed[i] == '-') {
        if (trimmed[i] == '-') plain += '-';
        ++i;
    }
    bool wholeDigits = false;
    for (; i < trimmed.size(); ++i) {
        const char c = trimmed[i];
        if (IsDigit(c)) {
            plain += c;
            wholeDigits = true;
        } else if (c == culture.groupSeparator) {
            // A separator needs a digit before it and right after it, so ",5", "5," and "1,,2" are
            // refused. Group length is not checked: "1,2,3" reads as 123.
            if (!wholeDigits || i + 1 == trimmed.size() || !IsDigit(trimmed[i + 1])) {
                Refuse(text, kKind,
                       "the group separator '" + std::string(1, c) + "' at " +
                           At(text, trimmed, i) + " does not sit between digits");
            }
        } else {
            break;
        }
    }
    bool fractionDigits = false;
    // Group separators are not accepted from here on; one in the fraction ends the loop and is
    // refused as unexpected below.
    if (i < trimmed.size() && trimmed[i] == culture.decimalSeparator) {
        plain += '.';
        for (++i; i < trimmed.size() && IsDigit(trimmed[i]); ++i) {
            plain += trimmed[i];
            fractionDigits = true;
        }
    }
    // One side of the decimal separator may be empty, as in "5." or ".5", but not both.
    if (!wholeDigits && !fractionDigits) {
        Refuse(text, kKind,
               i < trimmed.size() ? Unexpected(text, trimmed, i) : "there are no digits");
    }
    if (i < trimmed.size() && (trimmed[i] == 'e' || trimmed[i] == 'E')) {
        const std::size_t exponentAt = i;
        plain += 'e';
        ++i;
        // Unlike a leading plus, a plus in the exponent is understood by from_chars and can be
        // kept.
        if (i < trimmed.size() && (trimmed[i] == '+' || trimmed[i] == '-')) plain += trimmed[i++];
        const std::size_t digitsAt = i;
        for (; i < trimmed.size() && IsDigit(trimmed[i]); ++i)
            plain += trimmed[i];
        if (i == digitsAt) {
            Refuse(text, kKind,
                   "the exponent at " + At(text, trimmed, exponentAt) + " has no digits");
        }
    }
    // Whatever the steps above did not consume is an error: "1.2.3" stops at the second point,
    // character 4.
    if (i < trimmed.size()) {
        Refuse(text, kKind,
               trimmed[i] == culture.decimalSeparator
                   ? "a second decimal point at " + At(text, trimmed, i)
                   : Unexpected(text, trimmed, i));
    }
    // Parsed as a double so that a value too large for a float, such as 1e39, is still seen and
    // refused before the narrowing cast.
    double value = 0.0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    // Values a double holds but a float cannot resolve round to 0; beyond that there is no
    // float for the text.
    if (error == std::errc::result_out_of_range ||
        std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
        Refuse(text, kKind, "it is outside the range of a float");
    }
    return static_cast<float>(value);
}

// Writes at most seven significant digits and no group separators: 0.1 gives "0.1", while 12345678
// gives "1.234568E+07", so reading the text back may not restore the exact value.
std::string InputField::FormatDecimal(float value, NumberCulture culture) {
    // These words are for display only; ParseDecimal refuses them as unexpected characters.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0.0f ? "Infinity" : "-Infinity";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
    std::string formatted = buffer;
    // Relies on snprintf writing '.' as the decimal point, as it does in the C locale.
    std::replace(formatted.begin(), formatted.end(), '.', culture.decimalSeparator);
    return formatted;
}

// Listeners are not visited, so they do not travel with the field's data.
void InputField::VisitFields(FieldVisitor& visitor) {
    Widget::VisitFields(visitor);
    visitor.Field("text", text);
    visitor.Enum("contentType", contentType, kInputContentTypeNames);
    visitor.Enum("keyboard", keyboard, kKeyboardTypeNames);
}

}  // namespace Halbrook
