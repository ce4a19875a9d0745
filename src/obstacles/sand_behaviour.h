// A patch of sand: it brakes every body inside it with a force against the body's velocity,
// drives the "Sound_Pitch" audio parameter from the player's distance to the sand's position
// (the highest value there, falling to the lowest at the half diagonal of the footprint), and
// keeps its spray at the player's feet while the player is within that radius.
//
// Authored on a sand piece, beside its GridData and its trigger volume:
//   - type: SandBehaviour
//     gridData: .               # the piece whose concrete footprint sets the radius
//     slowdownMultiplier: 4     # braking force per metre per second on the player
//     sandVFX: Spray
#pragma once

#include <string>

#include "obstacles/local_updater.h"
#include "platform/physics/rigid_body.h"

namespace Halbrook {

class ParticleSystem;

class SandBehaviour : public ComponentOf<SandBehaviour, LocalUpdater<RigidBody>> {
  public:
    static constexpr const char* kTypeName = "SandBehaviour";

    float slowdownMultiplier = 0.0f;
    // The same coefficient for every tracked body that is not the player.
    float decorationSlowdownMultiplier = 0.003f;
    inline static const std::string sandRTPC = "Sound_Pitch";
    ParticleSystem* sandVFX = nullptr;

    void FixedUpdate() override;
    void Update() override;
    void VisitFields(FieldVisitor& visitor) override;

  protected:
    void PlayerEnters(GameObject& enteringPlayer) override;
    // Also sets the pitch parameter to its lowest value at once.
    void PlayerExits(GameObject& leavingPlayer) override;

  private:
    bool PlayerInSand() const;
    bool PlayerInDistance() const;
    int PlayerDistanceToRTPC() const;
    void AddForceToRBs();
    // Half the diagonal of the piece's concrete footprint, one metre a cell.
    float Radius() const;
    // From the player to the sand's position, in the horizontal plane.
    float PlayerDistance() const;
    ParticleSystem& Spray() const;

    int maxSandRTPCValue = 50;
    int minSandRTPCValue = 0;
    // Set between the player's entry and exit.
    GameObject* player = nullptr;
};

}  // namespace Halbrook
