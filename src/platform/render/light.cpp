#include "platform/render/light.h"

#include "platform/scene/game_object.h"

namespace Halbrook {

Vec3 Light::Direction() const {
    return GetGameObject().GetTransform().Forward();
}

void Light::VisitFields(FieldVisitor& visitor) {
    visitor.Field("color", color);
    visitor.Field("intensity", intensity, {0, 100});
    visitor.Enum("shadows", shadows, kShadowModeNames);
}

}  // namespace Halbrook
