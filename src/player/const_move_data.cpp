/*
 * Hands the movement settings that a scene can change to a visitor, each under its member's own
 * spelling. maxStamina and universalY are not visited: they are compile-time constants shared by
 * every instance, so a visitor could not set them.
 */
#include "player/const_move_data.h"

void ConstMoveData::VisitFields(Halbrook::FieldVisitor& visitor) {
    visitor.Field("flingForce", flingForce);
    visitor.Field("staminaPerFling", staminaPerFling);
    visitor.Field("staminaRegenDelay", staminaRegenDelay);
    visitor.Field("staminaRegenPerSecond", staminaRegenPerSecond);
    visitor.Field("vectorStaminaCost", vectorStaminaCost);
    visitor.Field("vectorComprassionFactor", vectorComprassionFactor);
    visitor.Field("curveForce", curveForce);
    visitor.Field("accelerationDeadzone", accelerationDeadzone);
    visitor.Field("accelerationFunctionModifier", accelerationFunctionModifier);
    visitor.Field("minVelocityForCurve", minVelocityForCurve);
    visitor.Field("playerStartPosition", playerStartPosition);
}
