// Wires the player's input calculators to the movement data and the player body. Built by the
// composition root; it keeps nothing once its constructor has run.
#pragma once

class ConstMoveData;
class DynamicMoveData;
class PlayerElements;

namespace Halbrook::Player::Events {
class MoveEvents;
}

namespace Halbrook::Flow {

class Crusher;

class InputInjector {
  public:
    InputInjector(ConstMoveData& cMoveData, DynamicMoveData& dMoveData,
                  Player::Events::MoveEvents& moveEvents, PlayerElements& playerElements,
                  Crusher& crusher);

    void BindAll();

  private:
    ConstMoveData& constMoveData;
    DynamicMoveData& dynMoveData;
    PlayerElements& playerElements;
    Player::Events::MoveEvents& moveEvents;
    Crusher& crusher;
};

}  // namespace Halbrook::Flow
