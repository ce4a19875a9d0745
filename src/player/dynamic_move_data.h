// The player's live movement state. Once per frame it samples the player body and reports a
// change of velocity, then of position, to the movement broadcast; a level start or a revive
// takes the body's new state as the reference without reporting the jump.
#pragma once

#include "platform/core/vec3.h"
#include "platform/scene/component.h"

class PhysicsController;

namespace Halbrook::Player::Events {
class MoveEvents;
}

class DynamicMoveData : public Halbrook::ComponentOf<DynamicMoveData> {
  public:
    static constexpr const char* kTypeName = "DynamicMoveData";

    PhysicsController* physicsController = nullptr;
    // Set by the MoveEvents constructor; without it the sampling keeps its reference values
    // but has nobody to tell.
    Halbrook::Player::Events::MoveEvents* moveEvents = nullptr;
    // Belongs to the fling calculator, which alone writes it; resets leave it alone.
    float currentStamina = 0.0f;
    // The values last reported (or taken at the last reset).
    Halbrook::Vec3 currentVelocity;
    Halbrook::Vec3 currentPosition;

    void Update() override { RefreshValues(); }
    void RefreshValues();
    // Stops the body, puts the player at the start position and takes that as the reference.
    void ResetValues();
    // Stops the body where it is and takes that as the reference.
    void RevivePlayer();

    void VisitFields(Halbrook::FieldVisitor& visitor) override;

  private:
    void TakeStoppedBodyAsReference(bool moveToStart);
    void VelocityChanged(Halbrook::Vec3 velocity);
    void PositionChanged(Halbrook::Vec3 position);

    bool fireEvents = true;
};
