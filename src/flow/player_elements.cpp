#include "flow/player_elements.h"

#include "player/hold_up_record.h"
#include "player/input/curve_calculator.h"
#include "player/input/fling_calculator.h"
#include "player/physics_controller.h"
#include "player/raw_acc_input.h"
#include "player/raw_touch_input.h"
#include "presentation/animation_manager.h"
#include "presentation/arrow_ui.h"
#include "presentation/cam_behaviour.h"
#include "presentation/particles.h"
#include "presentation/sfx.h"
#include "presentation/stamina_ui.h"
#include "presentation/tilt_arrow_ui.h"
#include "presentation/touch_drag_ui.h"

void PlayerElements::VisitFields(Halbrook::FieldVisitor& visitor) {
    visitor.Ref("playerTransform", playerTransform);
    visitor.Ref("physicsController", physicsController);
    visitor.Ref("accInput", accInput);
    visitor.Ref("touchInput", touchInput);
    visitor.Ref("animationManager", animationManager);
    visitor.Ref("arrowUI", arrowUI);
    visitor.Ref("camBehaviour", camBehaviour);
    visitor.Ref("particles", particles);
    visitor.Ref("sfx", sfx);
    visitor.Ref("staminaUI", staminaUI);
    visitor.Ref("touchDragUI", touchDragUI);
    visitor.Ref("flingCalculator", flingCalculator);
    visitor.Ref("curveCalculator", curveCalculator);
    visitor.Ref("tiltArrowUI", tiltArrowUI);
    visitor.Ref("holdUpRecord", holdUpRecord);
    visitor.Ref("movementUIComponents", movementUIComponents);
}
