// The C++20 pieces the game uses that the libc++ of Debian's Emscripten (LLVM 13's) lacks:
// std::bit_cast, and std::to_chars / std::from_chars for floating-point numbers (shortest, and
// to_chars with a format and a precision, which printf gives exactly). The browser
// build includes this first in every file (cmake/web.cmake); a newer libc++ has its own, and
// this adds nothing there. to_chars writes the shortest text that reads back as the same
// number, in fixed or scientific form, whichever is shorter (fixed on a tie), as the standard
// asks, so the texts match those of the native build.
#pragma once

#include <charconv>

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>
#include <type_traits>

namespace std {

template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}

namespace halbrook_compat {

template <class Real>
Real ReadReal(const char* text, char** end) {
    if constexpr (is_same_v<Real, float>) {
        return std::strtof(text, end);
    } else {
        return std::strtod(text, end);
    }
}

template <class Real>
to_chars_result WriteShortest(char* first, char* last, Real value) {
    char text[64];
    if (std::isnan(value) || std::isinf(value)) {
        std::snprintf(text, sizeof text, "%s%s", std::signbit(value) ? "-" : "",
                      std::isnan(value) ? "nan" : "inf");
    } else {
        // The fewest significant digits that read back as `value`.
        constexpr int kMostDigits = is_same_v<Real, float> ? 9 : 17;
        char scientific[64];
        int digits = 1;
        for (; digits < kMostDigits; ++digits) {
            std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1,
                          static_cast<double>(value));
            if (ReadReal<Real>(scientific, nullptr) == value) break;
        }
        std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1,
                      static_cast<double>(value));
        const int exponent = std::atoi(std::strchr(scientific, 'e') + 1);
        const int decimals = digits - 1 - exponent > 0 ? digits - 1 - exponent : 0;
        char fixed[400];
        std::snprintf(fixed, sizeof fixed, "%.*f", decimals, static_cast<double>(value));
        std::strcpy(text, std::strlen(fixed) <= std::strlen(scientific) ? fixed : scientific);
    }
    const size_t length = std::strlen(text);
    if (static_cast<size_t>(last - first) < length) return {last, errc::value_too_large};
    std::memcpy(first, text, length);
    return {first + length, errc{}};
}

inline to_chars_result WritePrecise(char* first, char* last, double value, chars_format format,
                                    int precision) {
    const char* form = format == chars_format::scientific ? "%.*e"
                       : format == chars_format::fixed    ? "%.*f"
                       : format == chars_format::hex      ? "%.*a"
                                                          : "%.*g";
    char text[400];
    const int length = std::snprintf(text, sizeof text, form, precision, value);
    if (length < 0 || static_cast<size_t>(length) >= sizeof text ||
        static_cast<size_t>(last - first) < static_cast<size_t>(length))
        return {last, errc::value_too_large};
    std::memcpy(first, text, static_cast<size_t>(length));
    return {first + length, errc{}};
}

template <class Real>
from_chars_result ReadNumber(const char* first, const char* last, Real& value) {
    // Unlike strtod: no leading blanks or plus sign, no hexadecimal.
    const char* digits = first != last && *first == '-' ? first + 1 : first;
    if (digits == last || *digits == ' ' || *digits == '+' || (*digits >= '\t' && *digits <= '\r'))
        return {first, errc::invalid_argument};
    string text(first, last);
    const size_t hex = text.find_first_of("xX");
    if (hex != string::npos) text.resize(hex);
    char* end = nullptr;
    errno = 0;
    const Real parsed = ReadReal<Real>(text.c_str(), &end);
    if (end == text.c_str()) return {first, errc::invalid_argument};
    const char* stop = first + (end - text.c_str());
    if (errno == ERANGE) return {stop, errc::result_out_of_range};
    value = parsed;
    return {stop, errc{}};
}

}  // namespace halbrook_compat

inline to_chars_result to_chars(char* first, char* last, float value) {
    return halbrook_compat::WriteShortest(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return halbrook_compat::WriteShortest(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format,
                                int precision) {
    return halbrook_compat::WritePrecise(first, last, value, format, precision);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return halbrook_compat::ReadNumber(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return halbrook_compat::ReadNumber(first, last, value);
}

}  // namespace std

#endif
