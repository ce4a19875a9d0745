#include "presentation/sfx.h"

#include "platform/audio/audio.h"
#include "platform/runtime/engine.h"
#include "player/const_move_data.h"
#include "player/dynamic_move_data.h"
#include "presentation/hit_tags.h"
#include "shared/required_reference.h"

namespace Halbrook::Player::Presentation {

void SFX::Bind(DynamicMoveData& dynMoveData, ConstMoveData& constMoveData) {
    // The addresses are kept, so later stamina changes are seen here, and both objects must
    // outlive their use by this component.
    dynamicMoveData = &dynMoveData;
    this->constMoveData = &constMoveData;
}

void SFX::CheckForStaminaEvent() {
    if (IsStaminaLow()) Post(staminaLowEvent);
}

bool SFX::IsStaminaLow() const {
    // Stamina exactly equal to one fling's cost is not low, since it still pays for that fling.
    return RequiredReference(dynamicMoveData, kTypeName, "dynamicMoveData").currentStamina <
           RequiredReference(constMoveData, kTypeName, "constMoveData").staminaPerFling;
}

void SFX::OnFlingRunning(const FlingData& /*flingData*/) {
    CheckForStaminaEvent();
}

void SFX::OnFlingEnded(const FlingData& /*flingData*/) {
    Post(swipeReleaseEvent);
}

void SFX::OnFlingRefused(const FlingData& /*flingData*/) {
    Post(staminaLowEvent);
}

void SFX::OnVelocityChanged(Vec3 velocity) {
    GetEngine().Audio().SetParameter(moveEventVelocityValue, velocity.Magnitude());
}

void SFX::OnCollisionEnter(const Collision& collision) {
    if (IsHit(collision)) Post(wallKickEvent);
}

void SFX::VisitFields(FieldVisitor& visitor) {
    visitor.Field("staminaLowEvent", staminaLowEvent);
    visitor.Field("swipeReleaseEvent", swipeReleaseEvent);
    visitor.Field("movingEvent", movingEvent);
    visitor.Field("moveEventVelocityValue", moveEventVelocityValue);
    visitor.Field("wallKickEvent", wallKickEvent);
}

void SFX::Post(const std::string& eventName) {
    GetEngine().Audio().PostEvent(eventName, &GetGameObject());
}

}  // namespace Halbrook::Player::Presentation
