#include "presentation/particles.h"

#include "platform/core/quat.h"
#include "platform/physics/collision.h"
#include "platform/render/particle_system.h"
#include "platform/scene/game_object.h"
#include "presentation/hit_tags.h"
#include "shared/required_reference.h"

namespace Halbrook::Player::Presentation {

void Particles::OnVelocityChanged(Vec3 velocity) {
    RequiredReference(skateSparks, kTypeName, "skateSparks").rateMultiplier =
        sparkCurve.Evaluate(velocity.Magnitude());
}

void Particles::OnCollisionEnter(const Collision& collision) {
    // A hit without contacts has no point to place the effect at, so it plays nothing.
    if (!IsHit(collision) || collision.contacts.empty()) return;
    const Vec3 point = collision.contacts.front().point;
    Transform& root = RequiredReference(hitVFXRoot, kTypeName, "hitVFXRoot").GetTransform();
    // The root is placed and turned before the effects play, so that they start at this hit and
    // not at the previous one.
    root.SetPosition(point);
    const Vec3 towardsPlayer = GetGameObject().GetTransform().Position() - point;
    // A hit right at the player's centre has no direction to face: the effect keeps its turn.
    if (towardsPlayer.Normalized().SqrMagnitude() > 0.0f) {
        root.SetRotation(Quat::LookRotation(towardsPlayer));
    }
    RequiredReference(shockwaveVFX, kTypeName, "shockwaveVFX").Play();
    RequiredReference(sparksVFX, kTypeName, "sparksVFX").Play();
}

void Particles::VisitFields(FieldVisitor& visitor) {
    visitor.Ref("skateSparks", skateSparks);
    visitor.Group("sparkCurve", sparkCurve);
    visitor.Ref("hitVFXRoot", hitVFXRoot);
    visitor.Ref("shockwaveVFX", shockwaveVFX);
    visitor.Ref("sparksVFX", sparksVFX);
}

}  // namespace Halbrook::Player::Presentation
