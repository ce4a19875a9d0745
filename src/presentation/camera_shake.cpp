#include "presentation/camera_shake.h"

#include <cmath>

#include "platform/render/camera.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"

namespace Halbrook::Player::Presentation {

void CameraShake::Shake() {
    shaking = true;
    elapsed = 0.0f;
}

Vec3 CameraShake::OffsetAt(float at) const {
    if (shakeTime <= 0.0f || at >= shakeTime) return Vec3::Zero();
    const float strength = amplitude * (1.0f - at / shakeTime);
    // Two quick wobbles out of step, so the jolt is not a straight line.
    return {strength * std::sin(at * 95.0f), strength * 0.6f * std::cos(at * 71.0f), 0.0f};
}

void CameraShake::Update() {
    if (!shaking) return;
    elapsed += GetTime().deltaTime;
    if (elapsed >= shakeTime) shaking = false;
    Camera* camera = GetGameObject().GetComponent<Camera>();
    if (camera == nullptr) return;
    const Vec3 offset = OffsetAt(elapsed);
    const Quat rotation = GetGameObject().GetTransform().Rotation();
    camera->viewOffset = rotation.Right() * offset.x + rotation.Up() * offset.y;
}

void CameraShake::VisitFields(FieldVisitor& visitor) {
    visitor.Field("shakeTime", shakeTime);
    visitor.Field("amplitude", amplitude);
}

}  // namespace Halbrook::Player::Presentation
