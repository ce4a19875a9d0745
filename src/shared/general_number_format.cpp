#include "shared/general_number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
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

    // "%.6e" rounds to seven significant digits once; the positional text is then laid out from
    // those digits, so large and small values never switch to an exponent as "%g" would.
    char scientific[32];
    std::snprintf(scientific, sizeof scientific, "%.*e", kSignificantDigits - 1,
                  static_cast<double>(value));
    const std::string_view text(scientific);
    const bool negative = text.front() == '-';
    const std::size_t mantissaStart = negative ? 1 : 0;
    const std::size_t exponentMark = text.find('e');
    std::string digits;
    for (std::size_t i = mantissaStart; i < exponentMark; ++i) {
        if (text[i] != '.') digits.push_back(text[i]);
    }
    const int exponent = std::atoi(scientific + exponentMark + 1);

    std::string integerPart;
    std::string fractionPart;
    if (exponent >= 0) {
        const std::size_t integerDigits = static_cast<std::size_t>(exponent) + 1;
        if (integerDigits >= digits.size()) {
            integerPart = digits + std::string(integerDigits - digits.size(), '0');
        } else {
            integerPart = digits.substr(0, integerDigits);
            fractionPart = digits.substr(integerDigits);
        }
    } else {
        integerPart = "0";
        fractionPart = std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    }
    while (!fractionPart.empty() && fractionPart.back() == '0')
        fractionPart.pop_back();

    std::string result = negative ? "-" : "";
    result += integerPart;
    if (!fractionPart.empty()) result += "." + fractionPart;
    return result;
}

}  // namespace Halbrook
