/*
 * Finds a parameter value's factor by walking the ascending points to the first one that is not
 * below it.
 */
#include "platform/audio/parameter_curve.h"

namespace Halbrook {

float ParameterCurve::Evaluate(float value) const {
    if (points.empty()) return 1.0f;
    if (value <= points.front().first) return points.front().second;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const auto& [x1, y1] = points[i];
        if (value <= x1) {
            const auto& [x0, y0] = points[i - 1];
            const float t = x1 > x0 ? (value - x0) / (x1 - x0) : 1.0f;
            // Between (0, 1) and (10, 2), a value of 5 gives t = 0.5 and a factor of 1.5.
            return y0 + (y1 - y0) * t;
        }
    }
    return points.back().second;
}

}  // namespace Halbrook
