#include "platform/render/spinner.h"

#include <cmath>

#include "platform/scene/field_visitor.h"
#include "platform/scene/time.h"

namespace Halbrook {

Quat Spinner::DrawnTurn() const {
    return Quat::AngleAxis(degrees_, Vec3::Up());
}

void Spinner::Update() {
    degrees_ = std::fmod(degrees_ + degreesPerSecond * GetTime().deltaTime, 360.0f);
}

void Spinner::VisitFields(FieldVisitor& visitor) {
    visitor.Field("degreesPerSecond", degreesPerSecond);
}

}  // namespace Halbrook
