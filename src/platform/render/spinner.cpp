#include "platform/render/spinner.h"

#include <cmath>

#include "platform/scene/field_visitor.h"
#include "platform/scene/time.h"

namespace Halbrook {

Quat Spinner::DrawnTurn() const {
    const double degrees = std::fmod(DegreesAt(GetTime().time), 360.0);
    return Quat::AngleAxis(static_cast<float>(degrees), Vec3::Up());
}

void Spinner::SetRateMultiplier(float multiplier) {
    if (multiplier == turn_->multiplier) return;
    const double time = GetTime().time;
    const double standing = std::fmod(DegreesAt(time), 360.0);
    turn_->multiplier = multiplier;
    // Solves for the offset that keeps the present angle: standing at 90 degrees at time 2, a new
    // rate of 180 gives 90 - 360 = -270.
    turn_->degreesAtZero =
        std::fmod(standing - static_cast<double>(degreesPerSecond) * multiplier * time, 360.0);
}

double Spinner::DegreesAt(double time) const {
    return turn_->degreesAtZero + static_cast<double>(degreesPerSecond) * turn_->multiplier * time;
}

void Spinner::VisitFields(FieldVisitor& visitor) {
    visitor.Field("degreesPerSecond", degreesPerSecond, {-36000, 36000});
}

}  // namespace Halbrook
