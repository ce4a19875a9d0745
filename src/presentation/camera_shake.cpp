#include "presentation/camera_shake.h"

#include <algorithm>
#include <cmath>

#include "platform/render/camera.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"

namespace Halbrook::Player::Presentation {

void CameraShake::Shake(float share) {
    // What remains of the running jolt: a full one 0.1 seconds into 0.25 has 0.6 left, so a share
    // of 0.5 is ignored and 0.7 starts afresh.
    const float left = shaking && shakeTime > 0.0f ? strength * (1.0f - elapsed / shakeTime) : 0.0f;
    if (!(share > 0.0f) || share < left) return;
    shaking = true;
    elapsed = 0.0f;
    strength = std::min(share, 1.0f);
}

Vec3 CameraShake::OffsetAt(float at) const {
    if (shakeTime <= 0.0f || at >= shakeTime) return Vec3::Zero();
    const float jolt = amplitude * strength * (1.0f - at / shakeTime);
    // Two quick wobbles out of step, so the jolt is not a straight line.
    return {jolt * std::sin(at * 95.0f), jolt * 0.6f * std::cos(at * 71.0f), 0.0f};
}

void CameraShake::Update() {
    if (!shaking) return;
    elapsed += GetTime().deltaTime;
    // The last frame still goes on to write the offset, which is zero by then, so the view comes
    // back to rest.
    if (elapsed >= shakeTime) shaking = false;
    Camera* camera = GetGameObject().GetComponent<Camera>();
    if (camera == nullptr) return;
    const Vec3 offset = OffsetAt(elapsed);
    const Quat rotation = GetGameObject().GetTransform().Rotation();
    camera->viewOffset = rotation.Right() * offset.x + rotation.Up() * offset.y;
}

void CameraShake::VisitFields(FieldVisitor& visitor) {
    visitor.Field("shakeTime", shakeTime, {0, 10});
    visitor.Field("amplitude", amplitude, {0, 10});
}

}  // namespace Halbrook::Player::Presentation
