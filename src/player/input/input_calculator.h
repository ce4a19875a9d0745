// What the fling and curve calculators share: the movement constants, the movement state and
// the player body they act on, all bound by the input wiring.
#pragma once

#include "platform/scene/component.h"
#include "player/input/i_input_listener.h"

class ConstMoveData;
class DynamicMoveData;
class PhysicsController;

namespace Halbrook::Player::Input {

class InputCalculator : public Component, public IInputListener {
  public:
    void Bind(ConstMoveData& cMoveData, DynamicMoveData& dMoveData,
              PhysicsController& physicsController);

    // Each writes a "not implemented" error to the log and does nothing else.
    void OnTouchStarted(Vec3 position) override;
    void OnTouchDragged(Vec3 position) override;
    void OnTouchEnded(Vec3 position) override;
    void OnAccelerometerChanged(Vec3 accelerometer) override;

  protected:
    // The bound references; a calculator used before the wiring fails naming the missing one.
    ConstMoveData& Constants() const;
    DynamicMoveData& MoveData() const;
    PhysicsController& Body() const;

    ConstMoveData* constMoveData = nullptr;
    DynamicMoveData* dynamicMoveData = nullptr;
    PhysicsController* physicsController = nullptr;

  private:
    void ReportNotImplemented(const char* operation) const;
};

}  // namespace Halbrook::Player::Input
