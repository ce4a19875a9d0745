#include "presentation/caught_moment.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"
#include "shared/required_reference.h"

namespace Halbrook::Player::Presentation {

void CaughtMoment::Update() {
    const bool screenUp =
        RequiredReference(deathScreen, kTypeName, "deathScreen").ActiveInHierarchy();
    if (screenUp && !catching) Begin();
    if (!screenUp && catching) End();
    if (!catching) return;
    elapsed += GetTime().deltaTime;
    const float linear = zoomTime > 0.0f ? std::min(elapsed / zoomTime, 1.0f) : 1.0f;
    // Eased in and out: no jerk at either end.
    const float t = linear * linear * (3.0f - 2.0f * linear);
    Transform& view = GetGameObject().GetTransform();
    const GameObject* above = GetGameObject().Parent();
    const Transform* parent = above != nullptr ? &above->GetTransform() : nullptr;
    const Vec3 restWorld = parent != nullptr ? parent->TransformPoint(restPosition) : restPosition;
    const Quat restTurn = parent != nullptr ? parent->Rotation() * restRotation : restRotation;
    const Vec3 skaterAt = RequiredReference(skater, kTypeName, "skater").GetTransform().Position();
    const Vec3 target = skaterAt + viewOffset;
    const Quat targetTurn = Quat::LookRotation(skaterAt + lookOffset - target);
    view.SetPositionAndRotation(Vec3::Lerp(restWorld, target, t),
                                Quat::Slerp(restTurn, targetTurn, t));
    if (dim != nullptr) dim->color.a = dimAlpha * linear;
}

void CaughtMoment::VisitFields(FieldVisitor& visitor) {
    visitor.Ref("deathScreen", deathScreen);
    visitor.Ref("skater", skater);
    visitor.Ref("dim", dim);
    visitor.Field("viewOffset", viewOffset);
    visitor.Field("lookOffset", lookOffset);
    visitor.Field("zoomTime", zoomTime, {0, 10});
}

void CaughtMoment::Begin() {
    catching = true;
    elapsed = 0.0f;
    const Transform& view = GetGameObject().GetTransform();
    restPosition = view.LocalPosition();
    restRotation = view.LocalRotation();
    if (dim != nullptr) dimAlpha = dim->color.a;
}

void CaughtMoment::End() {
    catching = false;
    Transform& view = GetGameObject().GetTransform();
    view.SetLocalPosition(restPosition);
    view.SetLocalRotation(restRotation);
    if (dim != nullptr) dim->color.a = dimAlpha;
}

}  // namespace Halbrook::Player::Presentation
