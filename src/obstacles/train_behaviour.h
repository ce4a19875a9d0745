// A train that shuttles across the course along its parent's x axis: it runs at constant speed
// from its authored position to the mirror image of it across the parent's x = 0, stands there
// for trainStoppageTime, turns and runs back, and so on. Close to an end it shows its braking
// sparks, turned to face the way it runs; at each end it posts "Stop_Train" and, when it sets off
// again, "Play_Train". Despawning puts it back at its authored end. Its departure lights
// (optional) flash over the last departureWarning seconds of each stop, so a player waiting at
// the track sees it is about to set off.
//
// Authored on a train piece, beside its GridData:
//   - type: TrainBehaviour
//     gridData: .
//     train: Carriage                 # the moving child, placed at one end
//     trainSpeed: 6
//     trainStoppageTime: 1.5
//     trainBrakingVFX: Carriage/Brakes/Sparks
//     traingBrakingVFXPivot: Carriage/Brakes
//     departureLights: Carriage/Lights  # shown while they flash
//     departureWarning: 1
#pragma once

#include <string>

#include "obstacles/obs_behaviour.h"
#include "platform/core/vec3.h"

namespace Halbrook {
class ParticleSystem;
class Transform;
}  // namespace Halbrook

namespace Halbrook::ProcGen::Elements::Obstacle {

class TrainBehaviour : public ComponentOf<TrainBehaviour, ObsBehaviour> {
  public:
    static constexpr const char* kTypeName = "TrainBehaviour";

    GameObject* train = nullptr;
    float trainSpeed = 0.0f;
    float trainStoppageTime = 0.0f;
    // Set from the authored position before the first frame: the way the train runs, its
    // authored end, the mirrored end and the end it runs to.
    Vec3 direction;
    Vec3 leftPoint;
    Vec3 rightPoint;
    Vec3 target;
    inline static const std::string playTrainSFX = "Play_Train";
    inline static const std::string stopTrainSFX = "Stop_Train";
    bool alreadySetBoundaries = false;
    ParticleSystem* trainBrakingVFX = nullptr;
    GameObject* traingBrakingVFXPivot = nullptr;
    float brakingDistance = 0.3f;
    GameObject* departureLights = nullptr;
    float departureWarning = 1.0f;
    // Flashes a second.
    float lightFlashRate = 4.0f;

    void Start() override;
    void Update() override;
    // Back at the authored end, not stopped, sparks off; a pending turn is dropped with the
    // object.
    void OnDisable() override;
    void VisitFields(FieldVisitor& visitor) override;

  private:
    void SetBoundries();
    // Stops, turns towards the other end and sets off again after trainStoppageTime.
    void SwitchDirection();
    void SetOff();
    bool IsBraking(float distanceToTarget) const;
    void PlayBrakingVFX(float distanceToTarget);
    void StopBrakingVFX();
    Transform& TrainTransform() const;
    void ShowLights();

    bool isStopped = false;
    // Seconds since the present stop began.
    float stoppedFor = 0.0f;
};

}  // namespace Halbrook::ProcGen::Elements::Obstacle
