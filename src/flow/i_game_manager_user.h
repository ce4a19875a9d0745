// A scene component that needs the run's game manager: the composition root hands it over while
// it wires the scene, so parts above the run's flow can be given it without the flow knowing them.
#pragma once

namespace Halbrook::Flow {

class GameManager;

class IGameManagerUser {
  public:
    virtual ~IGameManagerUser() = default;
    virtual void SetGameManager(GameManager& manager) = 0;
};

}  // namespace Halbrook::Flow
