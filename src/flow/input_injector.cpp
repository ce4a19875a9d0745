#include "flow/input_injector.h"

#include "flow/crusher.h"
#include "flow/player_elements.h"
#include "flow/tutorial.h"
#include "player/const_move_data.h"
#include "player/dynamic_move_data.h"
#include "player/events/move_events.h"
#include "player/hold_up_record.h"
#include "player/input/curve_calculator.h"
#include "player/input/fling_calculator.h"
#include "player/physics_controller.h"
#include "presentation/animation_manager.h"
#include "presentation/arrow_ui.h"
#include "presentation/cam_behaviour.h"
#include "presentation/particles.h"
#include "presentation/sfx.h"
#include "presentation/stamina_ui.h"
#include "presentation/tilt_arrow_ui.h"
#include "presentation/touch_drag_ui.h"
#include "shared/required_reference.h"

namespace Halbrook::Flow {

InputInjector::InputInjector(ConstMoveData& cMoveData, DynamicMoveData& dMoveData,
                             Player::Events::MoveEvents& moveEvents, PlayerElements& playerElements,
                             Crusher& crusher, Tutorial& tutorial)
    : constMoveData(cMoveData),
      dynMoveData(dMoveData),
      playerElements(playerElements),
      moveEvents(moveEvents),
      crusher(crusher),
      tutorial(tutorial) {
    // The work happens during construction, so the caller can drop the object at once. Calling
    // BindAll again would repeat each Subscribe.
    BindAll();
}

void InputInjector::BindAll() {
    constexpr const char* owner = "PlayerElements";
    PlayerElements& parts = playerElements;
    PhysicsController& physicsController =
        RequiredReference(parts.physicsController, owner, "physicsController");
    auto& fling = RequiredReference(parts.flingCalculator, owner, "flingCalculator");
    auto& curve = RequiredReference(parts.curveCalculator, owner, "curveCalculator");
    auto& animationManager = RequiredReference(parts.animationManager, owner, "animationManager");
    auto& sfx = RequiredReference(parts.sfx, owner, "sfx");

    fling.Bind(constMoveData, dynMoveData, physicsController);
    curve.Bind(constMoveData, dynMoveData, physicsController);

    fling.Subscribe(RequiredReference(parts.arrowUI, owner, "arrowUI"));
    fling.Subscribe(animationManager);
    fling.Subscribe(sfx);
    fling.Subscribe(RequiredReference(parts.staminaUI, owner, "staminaUI"));
    fling.Subscribe(RequiredReference(parts.touchDragUI, owner, "touchDragUI"));
    if (parts.holdUpRecord != nullptr) fling.Subscribe(*parts.holdUpRecord);

    curve.Subscribe(animationManager);
    curve.Subscribe(sfx);
    curve.Subscribe(RequiredReference(parts.tiltArrowUI, owner, "tiltArrowUI"));

    moveEvents.Subscribe(animationManager);
    moveEvents.Subscribe(RequiredReference(parts.particles, owner, "particles"));
    moveEvents.Subscribe(sfx);

    physicsController.Bind(dynMoveData);

    moveEvents.Subscribe(tutorial);
    curve.Subscribe(tutorial);

    RequiredReference(parts.camBehaviour, owner, "camBehaviour")
        .Rebind(RequiredReference(parts.playerTransform, owner, "playerTransform"),
                crusher.GetGameObject());
    sfx.Bind(dynMoveData, constMoveData);
}

}  // namespace Halbrook::Flow
