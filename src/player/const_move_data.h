// The tunable constants of the player's movement: fling and stamina, tilt curve, start position.
// Every reader takes the field's value at the moment of use, so the tuning overlay's changes
// act at once.
#pragma once

#include "platform/core/vec3.h"
#include "platform/scene/component.h"

class ConstMoveData : public Halbrook::ComponentOf<ConstMoveData> {
  public:
    static constexpr const char* kTypeName = "ConstMoveData";

    // The stamina cap and the stamina a scene starts with; the stamina bar is drawn against it.
    static constexpr float maxStamina = 100.0f;
    // The height of every raw fling vector: a swipe lifts the player by the same amount
    // whatever the camera makes of the vertical drag.
    static constexpr float universalY = 1.0f;

    // Scene settings: zero until the scene gives them a value.
    float flingForce = 0.0f;
    float staminaPerFling = 0.0f;
    // Seconds. Kept for the tuning overlay; regeneration does not wait.
    float staminaRegenDelay = 0.0f;
    float staminaRegenPerSecond = 0.0f;
    float vectorStaminaCost = 1.0f;
    float vectorComprassionFactor = 10.0f;
    float curveForce = 0.0f;
    float accelerationDeadzone = 0.0f;
    float accelerationFunctionModifier = 0.0f;
    // Metres per second of forward velocity below which the tilt cannot turn the player.
    float minVelocityForCurve = 0.0f;
    Halbrook::Vec3 playerStartPosition;

    void VisitFields(Halbrook::FieldVisitor& visitor) override;
};
