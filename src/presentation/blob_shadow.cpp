#include "presentation/blob_shadow.h"

#include <algorithm>

#include "platform/render/light.h"
#include "platform/scene/game_object.h"
#include "shared/required_reference.h"

namespace Halbrook::Player::Presentation {

void BlobShadow::Start() {
    size = RequiredReference(disc, kTypeName, "disc").GetTransform().LocalScale();
}

void BlobShadow::Update() {
    GameObject& shadow = RequiredReference(disc, kTypeName, "disc");
    const bool shown = RequiredReference(light, kTypeName, "light").shadows == ShadowMode::None;
    shadow.SetActive(shown);
    if (!shown) return;
    const Vec3 at = RequiredReference(target, kTypeName, "target").GetTransform().Position();
    const float rise = std::max(at.y - restHeight, 0.0f);
    const float share = std::max(1.0f - rise * shrinkPerMetre, 0.3f);
    Transform& transform = shadow.GetTransform();
    transform.SetPosition({at.x, groundHeight, at.z});
    transform.SetLocalScale({size.x * share, size.y, size.z * share});
}

void BlobShadow::VisitFields(FieldVisitor& visitor) {
    visitor.Ref("target", target);
    visitor.Ref("light", light);
    visitor.Ref("disc", disc);
    visitor.Field("groundHeight", groundHeight, {-10, 10});
    visitor.Field("restHeight", restHeight, {0, 100});
    visitor.Field("shrinkPerMetre", shrinkPerMetre, {0, 100});
}

}  // namespace Halbrook::Player::Presentation
