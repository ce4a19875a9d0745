// How a game parameter drives one property of a named sound: a curve through points
// (parameter value, factor), straight between them and flat beyond the ends.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace Halbrook {

enum class CurveTarget { Pitch, Volume };

struct ParameterCurve {
    std::string sound;
    CurveTarget target = CurveTarget::Volume;
    // Ascending parameter values with their factors; at least one point.
    std::vector<std::pair<float, float>> points;
    // A loop that is not playing starts (at the listener) when the parameter is set.
    bool starts = false;

    float Evaluate(float value) const;
};

}  // namespace Halbrook
