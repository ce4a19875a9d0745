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
    visitor.Field("blobColor", blobColor);
    visitor.Field("blobGroundHeight", blobGroundHeight, {-100.0f, 100.0f});
    visitor.Field("blobFadeHeight", blobFadeHeight, {0.1f, 100.0f});
}

}  // namespace Halbrook
