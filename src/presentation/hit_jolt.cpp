#include "presentation/hit_jolt.h"

#include <algorithm>

#include "platform/physics/collision.h"
#include "platform/runtime/engine.h"
#include "platform/ui/image.h"
#include "presentation/camera_shake.h"
#include "presentation/hit_tags.h"

namespace Halbrook::Player::Presentation {

void HitJolt::OnCollisionEnter(const Collision& collision) {
    if (!IsHit(collision)) return;
    if (cameraShake != nullptr) cameraShake->Shake();
    flashLeft = flashTime;
}

void HitJolt::Update() {
    if (flash == nullptr) return;
    flashLeft = std::max(flashLeft - GetTime().deltaTime, 0.0f);
    flash->color.a = flashTime > 0.0f ? flashAlpha * flashLeft / flashTime : 0.0f;
}

void HitJolt::VisitFields(FieldVisitor& visitor) {
    visitor.Ref("cameraShake", cameraShake);
    visitor.Ref("flash", flash);
    visitor.Field("flashAlpha", flashAlpha);
    visitor.Field("flashTime", flashTime);
}

}  // namespace Halbrook::Player::Presentation
