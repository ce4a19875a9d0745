/*
 * Reports seven references to the player's parts to a field visitor, and itself neither checks
 * them for null nor uses them.
 */
#include "player/player_elements.h"

#include "player/input/curve_calculator.h"
#include "player/input/fling_calculator.h"
#include "player/physics_controller.h"
#include "player/raw_acc_input.h"
#include "player/raw_touch_input.h"

// The strings are what the visitor sees, so renaming a member does not change them.
void PlayerElements::VisitFields(Halbrook::FieldVisitor& visitor) {
    visitor.Ref("playerTransform", playerTransform);
    visitor.Ref("physicsController", physicsController);
    visitor.Ref("accInput", accInput);
    visitor.Ref("touchInput", touchInput);
    visitor.Ref("flingCalculator", flingCalculator);
    visitor.Ref("curveCalculator", curveCalculator);
    visitor.Ref("movementUIComponents", movementUIComponents);
}
