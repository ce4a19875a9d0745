#include "flow/input_injector.h"

#include "player/const_move_data.h"
#include "player/dynamic_move_data.h"
#include "player/input/curve_calculator.h"
#include "player/input/fling_calculator.h"
#include "player/physics_controller.h"
#include "player/player_elements.h"

namespace Halbrook::Flow {

InputInjector::InputInjector(ConstMoveData& cMoveData, DynamicMoveData& dMoveData,
                             Player::Events::MoveEvents& moveEvents, PlayerElements& playerElements,
                             Crusher& crusher)
    : constMoveData(cMoveData),
      dynMoveData(dMoveData),
      playerElements(playerElements),
      moveEvents(moveEvents),
      crusher(crusher) {
    BindAll();
}

void InputInjector::BindAll() {
    PhysicsController& physicsController = *playerElements.physicsController;
    playerElements.flingCalculator->Bind(constMoveData, dynMoveData, physicsController);
    playerElements.curveCalculator->Bind(constMoveData, dynMoveData, physicsController);
    physicsController.Bind(dynMoveData);
}

}  // namespace Halbrook::Flow
