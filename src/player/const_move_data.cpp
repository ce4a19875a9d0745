#include "player/const_move_data.h"

void ConstMoveData::VisitFields(Halbrook::FieldVisitor& visitor) {
    visitor.Field("flingForce", flingForce, {0, 3});
    visitor.Field("staminaPerFling", staminaPerFling, {0, 100});
    visitor.Field("staminaRegenDelay", staminaRegenDelay, {0, 10});
    visitor.Field("staminaRegenPerSecond", staminaRegenPerSecond, {0, 200});
    visitor.Field("vectorStaminaCost", vectorStaminaCost, {0.1, 10});
    visitor.Field("vectorComprassionFactor", vectorComprassionFactor, {1, 100});
    visitor.Field("curveForce", curveForce, {0, 200});
    visitor.Field("accelerationDeadzone", accelerationDeadzone, {0, 1});
    visitor.Field("accelerationFunctionModifier", accelerationFunctionModifier, {0, 10});
    visitor.Field("minVelocityForCurve", minVelocityForCurve, {0, 50});
    visitor.Field("playerStartPosition", playerStartPosition);
}
