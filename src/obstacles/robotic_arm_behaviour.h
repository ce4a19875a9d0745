// A crane-like arm that swings about the vertical axis through its base: it stands pauseTime,
// then turns at `speed` degrees per second by angleAmountCheckpoint degrees, stands again, and so
// on, always the same way round. It posts "Play_Robot_Arm_Start" when it sets off after a pause
// and "Play_Robot_Arm_Stop" on reaching a checkpoint, and shows its braking effect while its yaw
// past the last multiple of angleAmountCheckpoint lies strictly inside the braking band.
//
// A clockwise arm stops exactly angleAmountCheckpoint past its previous stop, keeping whatever
// offset its starting yaw has; an anticlockwise arm stops on the multiples of
// angleAmountCheckpoint counted from yaw 0 (a swing that ends a hair short of one, by rounding,
// stops on it).
//
// Its sweep arc (optional) lies on the ground at sweepReach metres from the base, from where
// the boom points to where it will stop next, so a player sees where the arm is going.
//
// Authored on a robotic arm piece, beside its GridData:
//   - type: RoboticArmBehaviour
//     gridData: .
//     craneBase: Base
//     craneHook: Hook
//     speed: 90                  # degrees per second
//     pauseTime: 1
//     angleAmountCheckpoint: 90
//     counterClockwise: false
//     brakingVFX: Hook/Sparks
//     sweepArc: SweepArc         # a LineRenderer
//     sweepReach: 3
#pragma once

#include <string>

#include "obstacles/obs_behaviour.h"
#include "platform/core/quat.h"
#include "platform/core/vec3.h"
#include "platform/scene/not_cloned.h"

namespace Halbrook {

class LineRenderer;
class ParticleSystem;

class RoboticArmBehaviour
    : public ComponentOf<RoboticArmBehaviour, ProcGen::Elements::ObsBehaviour> {
  public:
    static constexpr const char* kTypeName = "RoboticArmBehaviour";

    GameObject* craneBase = nullptr;
    GameObject* craneHook = nullptr;
    float speed = 0.0f;
    float pauseTime = 0.0f;
    // Must be above 0; an arm without it stands still and logs the fault.
    float angleAmountCheckpoint = 90.0f;
    bool counterClockwise = false;
    float angleWhenBrakingStarts = 60.0f;
    float angleWhenBrakingStops = 80.0f;
    ParticleSystem* brakingVFX = nullptr;
    LineRenderer* sweepArc = nullptr;
    float sweepReach = 3.0f;
    int arcSegments = 16;
    // World height of the arc: just above the course.
    float arcHeight = 0.05f;
    // Signed degrees turned since the last checkpoint.
    float angleSinceLastCheckpoint = 0.0f;
    inline static const std::string roboticArmSFXStart = "Play_Robot_Arm_Start";
    inline static const std::string roboticArmSFXStop = "Play_Robot_Arm_Stop";

    // The base's yaw now is the arm's starting yaw.
    void Awake() override;
    void Update() override;
    void VisitFields(FieldVisitor& visitor) override;

  private:
    void Rotate();
    bool CheckpointReached() const;
    void PauseRotation();
    bool IsBraking(float currentAngle) const;
    void UpdateBrakingVFX(float currentAngle);
    static Vec3 RotateAroundPivot(Vec3 point, Vec3 pivot, Vec3 angles);
    void Post(const std::string& eventName);
    void DrawSweepArc();
    // Degrees still to turn before the next stop.
    float SweepLeft() const;
    // Degrees past the multiple of angleAmountCheckpoint at or below `yaw` (0 to 360). A yaw
    // a hair below a multiple is on it: the swings' steps add up with rounding, and an
    // anticlockwise swing of 180 in steps of 1.2 ends at 179.99998, not 180. Settling on the
    // multiple below that would jump the arm back a whole checkpoint in one frame, across
    // the half of the course it was about to sweep.
    float PastMultiple(float yaw) const;
    static constexpr float kOnMultiple = 0.01f;

    float pauseTimer = 0.0f;
    // The arm's current yaw, 0 (inclusive) to 360 (exclusive), as last set: a yaw read back from
    // a rotation carries rounding noise of millionths of a degree, enough to move an arm that
    // stands exactly on a braking-band edge into the band.
    float rotationBaseYaw = 0.0f;
    bool isGoingToStartMoving = false;
    // What the sweep arc was last drawn from: an arm that stands keeps its arc as it is. A copy
    // draws its own.
    struct ArcDrawn {
        bool drawn = false;
        Vec3 pivot;
        Quat boom;
        float left = 0.0f;
        float reach = 0.0f;
        float height = 0.0f;
        int segments = 0;
        // Exactly the same, value for value.
        bool Same(const ArcDrawn& other) const;
    };
    NotCloned<ArcDrawn> arcDrawn;
};

}  // namespace Halbrook
