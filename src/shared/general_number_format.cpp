#include "shared/general_number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace Halbrook {
namespace {

constexpr int kSignificantDigits = 7;

}  // namespace

std::string FormatGeneralNumber(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // Negative zero would otherwise show as "-0".
    if (value == 0.0f) return "0";

    // Rounded to seven significant digits once, as "%.6e" would ("-1.234568e+07"); the
    // positional text is then laid out from those digits, so large and small values never switch
    // to an exponent as "%g" would. The score label does this every few frames: no allocation
    // beyond the result's own, and no stream or printf.
    char scientific[32];
    const auto written =
        std::to_chars(scientific, scientific + sizeof scientific, static_cast<double>(value),
                      std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view text(scientific, static_cast<std::size_t>(written.ptr - scientific));
    const bool negative = text.front() == '-';
    const std::size_t exponentMark = text.find('e');
    char digits[kSignificantDigits];
    std::size_t digitCount = 0;
    for (std::size_t i = negative ? 1 : 0; i < exponentMark; ++i) {
        if (text[i] != '.') digits[digitCount++] = text[i];
    }
    int exponent = 0;
    const std::size_t exponentDigits =
        text[exponentMark + 1] == '+' ? exponentMark + 2 : exponentMark + 1;
    std::from_chars(text.data() + exponentDigits, text.data() + text.size(), exponent);
    // Trailing zeros of the fraction go; those of the whole part stay.
    const int integerDigits = exponent + 1;
    std::size_t kept = digitCount;
    while (kept > 0 && static_cast<int>(kept) > std::max(integerDigits, 0) &&
           digits[kept - 1] == '0')
        --kept;

    std::string result;
    if (negative) result.push_back('-');
    if (integerDigits <= 0) {
        result += "0.";
        result.append(static_cast<std::size_t>(-integerDigits), '0');
        result.append(digits, kept);
        return result;
    }
    const auto whole = static_cast<std::size_t>(integerDigits);
    if (whole >= kept) {
        result.append(digits, kept);
        result.append(whole - kept, '0');
        return result;
    }
    result.append(digits, whole);
    result.push_back('.');
    result.append(digits + whole, kept - whole);
    return result;
}

}  // namespace Halbrook
