// Moves the gameplay camera along the course with the player. When the crusher comes too close
// behind the player (or the player falls behind it), the camera jumps to following the crusher,
// so the player drifts back towards it on screen; once the player pulls far enough ahead, the
// camera blends back to the player over transitionTime seconds. Only the axes weighted by
// followDirection are followed; the others keep the offsets taken before the first frame.
#pragma once

#include "platform/core/vec3.h"
#include "platform/scene/component.h"
#include "presentation/cam_state.h"

namespace Halbrook::Player::Presentation {

class CamBehaviour : public ComponentOf<CamBehaviour> {
  public:
    static constexpr const char* kTypeName = "CamBehaviour";

    // The player and the crusher, given by the input wiring.
    GameObject* followTarget = nullptr;
    GameObject* stopTarget = nullptr;
    // Per-axis weights of the followed positions.
    Vec3 followDirection = Vec3::Forward();
    // Metres. A player no farther than this ahead of the crusher has the camera on the crusher.
    float followChangeDistance = 0.0f;
    // Seconds of the blend from the crusher back to the player.
    float transitionTime = 0.5f;

    void Rebind(GameObject& followTarget, GameObject& stopTarget);

    // The camera's offsets from the player (and from the crusher) for the whole scene.
    void CalculateDeltaPositions(Vec3 followTargetPosition);
    void ChangeState();
    void UpdateTimer();
    void FollowObject();

    Vec3 CalcCamPosition() const;
    Vec3 CalcFollowingTargetPosition() const;
    Vec3 CalcFollowingStopperPosition() const;
    Vec3 CalcFollowPosition(Vec3 offset, Vec3 followTargetPosition) const;
    // The player is ahead of the crusher by more than followChangeDistance.
    bool ShouldFollowTarget() const;

    CamState GetCamState() const { return camState; }
    float GetTransitionTimer() const { return transitionTimer; }

    void Start() override;
    void Update() override;
    void VisitFields(FieldVisitor& visitor) override;

  private:
    // How far the camera stands from the player towards the crusher, 0 to 1.
    float BlendFactor() const;
    Vec3 Weighted(Vec3 position) const;
    Vec3 FollowTargetPosition() const;
    Vec3 StopTargetPosition() const;

    Vec3 deltaPositionFollow;
    Vec3 deltaPositionStop;
    CamState camState = CamState::FollowingTarget;
    // 0: fully on the player; transitionTime: fully on the crusher.
    float transitionTimer = 0.0f;
};

}  // namespace Halbrook::Player::Presentation
