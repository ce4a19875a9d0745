// A conveyor belt: each physics step it pushes every body inside it along the conveyor's own
// +x axis, so a turned piece pushes the other way. The push is an impulse per second of physics
// time, the same whatever the body's velocity.
//
// Authored on a conveyor piece, beside its GridData and its trigger volume:
//   - type: ConveyorBehaviour
//     gridData: .
//     speed: 12        # impulse per second on the player
#pragma once

#include "obstacles/local_updater.h"
#include "platform/physics/rigid_body.h"

namespace Halbrook {

class ConveyorBehaviour : public ComponentOf<ConveyorBehaviour, LocalUpdater<RigidBody>> {
  public:
    static constexpr const char* kTypeName = "ConveyorBehaviour";

    float speed = 0.0f;
    // The same push for every tracked body that is not the player.
    float decorationSpeed = 0.000006f;

    void FixedUpdate() override;
    void VisitFields(FieldVisitor& visitor) override;

  private:
    void AddForceToRBs();
};

}  // namespace Halbrook
