// The values a tunable field may take, declared once beside the field in its component's field
// list. Every way a value arrives (content files, the tuning overlay, remote settings) checks it
// against this range and refuses what lies outside, so nothing outside it reaches the game.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

namespace Halbrook {

struct FieldRange {
    double min = 0.0;
    double max = 0.0;

    // False for NaN and the infinities as well.
    bool Contains(double value) const {
        return std::isfinite(value) && value >= min && value <= max;
    }
    // "0 to 1000".
    std::string Text() const;
    // "<key> = <value> is outside its range <min> to <max>": the one line a refusal gives.
    std::string Refusal(std::string_view key, double value) const;
};

}  // namespace Halbrook
