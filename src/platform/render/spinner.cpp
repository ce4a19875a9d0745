#include "platform/render/spinner.h"

#include <cmath>

#include "platform/scene/field_visitor.h"
#include "platform/scene/time.h"

namespace Halbrook {

Quat Spinner::DrawnTurn() const {
    const double degrees = std::fmod(static_cast<double>(degreesPerSecond) * GetTime().time, 360.0);
    return Quat::AngleAxis(static_cast<float>(degrees), Vec3::Up());
}

void Spinner::VisitFields(FieldVisitor& visitor) {
    visitor.Field("degreesPerSecond", degreesPerSecond);
}

}  // namespace Halbrook
