// Wires the player's input calculators, their listeners, the camera and the player's sound to
// the movement data and the player body. Built by the composition root; it keeps nothing once
// its constructor has run.
#pragma once

class ConstMoveData;
class DynamicMoveData;
class PlayerElements;

namespace Halbrook::Player::Events {
class MoveEvents;
}

namespace Halbrook::Flow {

class Crusher;
class Tutorial;

class InputInjector {
  public:
    InputInjector(ConstMoveData& cMoveData, DynamicMoveData& dMoveData,
                  Player::Events::MoveEvents& moveEvents, PlayerElements& playerElements,
                  Crusher& crusher, Tutorial& tutorial);

    void BindAll();

  private:
    ConstMoveData& constMoveData;
    DynamicMoveData& dynMoveData;
    PlayerElements& playerElements;
    Player::Events::MoveEvents& moveEvents;
    Crusher& crusher;
    Tutorial& tutorial;
};

}  // namespace Halbrook::Flow
