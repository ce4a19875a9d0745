#include "presentation/hit_jolt.h"

#include <algorithm>

#include "platform/physics/collision.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/image.h"
#include "presentation/camera_shake.h"
#include "presentation/hit_tags.h"

namespace Halbrook::Player::Presentation {

void HitJolt::Jolt(float share) {
    if (!(share > 0.0f)) return;
    share = std::min(share, 1.0f);
    if (cameraShake != nullptr) cameraShake->Shake(share);
    // The shake and the flash each compare the share with what they have left. With the default
    // times, 0.1 seconds after a full hit the flash has 0.5 left and the shake 0.6, so a share of
    // 0.55 restarts the flash alone.
    if (share < FlashShare()) return;
    flashLeft = flashTime;
    flashStrength = share;
}

void HitJolt::FeelBlast(Vec3 centre, float radius) {
    Jolt(BlastShareAt(Vec3::Distance(GetGameObject().GetTransform().Position(), centre), radius));
}

float HitJolt::BlastShareAt(float distance, float radius) const {
    // With a radius of 2 and a felt distance of 6, a player 5 metres away is 3 beyond the edge and
    // gets a share of 0.5.
    const float beyond = distance - std::max(radius, 0.0f);
    if (beyond <= 0.0f) return 1.0f;
    if (!(blastFeltDistance > 0.0f)) return 0.0f;
    return std::clamp(1.0f - beyond / blastFeltDistance, 0.0f, 1.0f);
}

void HitJolt::Awake() {
    // A blast looks through the scene's list of hit jolts, which the scene makes at its first
    // lookup: made here, as the scene loads, the first blast of a run allocates nothing.
    static_cast<void>(GetScene().ActiveAndEnabled<HitJolt>());
}

void HitJolt::OnCollisionEnter(const Collision& collision) {
    if (IsHit(collision)) Jolt(1.0f);
}

void HitJolt::Update() {
    if (flash == nullptr) return;
    flashLeft = std::max(flashLeft - GetTime().deltaTime, 0.0f);
    flash->color.a = flashAlpha * FlashShare();
}

void HitJolt::VisitFields(FieldVisitor& visitor) {
    visitor.Ref("cameraShake", cameraShake);
    visitor.Ref("flash", flash);
    visitor.Field("flashAlpha", flashAlpha, {0, 1});
    visitor.Field("flashTime", flashTime, {0, 10});
    visitor.Field("blastFeltDistance", blastFeltDistance, {0, 100});
}

float HitJolt::FlashShare() const {
    return flashTime > 0.0f ? flashStrength * flashLeft / flashTime : 0.0f;
}

}  // namespace Halbrook::Player::Presentation
