#include "presentation/cam_behaviour.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "shared/required_reference.h"

namespace Halbrook::Player::Presentation {

void CamBehaviour::Rebind(GameObject& followTarget, GameObject& stopTarget) {
    this->followTarget = &followTarget;
    this->stopTarget = &stopTarget;
}

void CamBehaviour::CalculateDeltaPositions(Vec3 followTargetPosition) {
    deltaPositionFollow = GetGameObject().GetTransform().Position() - followTargetPosition;
    // The extra distance makes both camera positions agree where the switch happens. With a
    // forward weight of 1 and a distance of 5, a player at z 15 and a crusher at z 10 both give
    // the player offset plus 15.
    deltaPositionStop = deltaPositionFollow + followDirection * followChangeDistance;
}

void CamBehaviour::ChangeState() {
    const bool shouldFollowTarget = ShouldFollowTarget();
    switch (camState) {
        case CamState::FollowingTarget:
            if (!shouldFollowTarget) camState = CamState::TransitionToStopper;
            break;
        case CamState::TransitionToStopper:
            // `UpdateTimer` fills the timer in the frame that enters this state, so the next
            // frame's check already passes.
            if (transitionTimer >= transitionTime) {
                camState = CamState::FollowingStopper;
                transitionTimer = transitionTime;
            }
            break;
        case CamState::FollowingStopper:
            if (shouldFollowTarget) camState = CamState::TransitionToTarget;
            break;
        case CamState::TransitionToTarget:
            // A blend back runs to its end even if the player falls back meanwhile.
            if (transitionTimer <= 0.0f) {
                camState = CamState::FollowingTarget;
                transitionTimer = 0.0f;
            }
            break;
    }
}

void CamBehaviour::UpdateTimer() {
    if (camState == CamState::TransitionToTarget) {
        transitionTimer -= GetTime().deltaTime;
    } else if (camState == CamState::TransitionToStopper) {
        // The switch to the crusher is immediate: only the way back is blended.
        transitionTimer = transitionTime;
    }
}

void CamBehaviour::FollowObject() {
    GetGameObject().GetTransform().SetPosition(CalcCamPosition());
}

Vec3 CamBehaviour::CalcCamPosition() const {
    return Vec3::Lerp(CalcFollowingTargetPosition(), CalcFollowingStopperPosition(), BlendFactor());
}

Vec3 CamBehaviour::CalcFollowingTargetPosition() const {
    return CalcFollowPosition(deltaPositionFollow, FollowTargetPosition());
}

Vec3 CamBehaviour::CalcFollowingStopperPosition() const {
    return CalcFollowPosition(deltaPositionStop, StopTargetPosition());
}

Vec3 CamBehaviour::CalcFollowPosition(Vec3 offset, Vec3 followTargetPosition) const {
    return offset + Weighted(followTargetPosition);
}

bool CamBehaviour::ShouldFollowTarget() const {
    const Vec3 player = Weighted(FollowTargetPosition());
    const Vec3 crusher = Weighted(StopTargetPosition());
    // Distance has no sign, so the z test tells a player ahead from one behind.
    return Vec3::Distance(player, crusher) > followChangeDistance && player.z > crusher.z;
}

void CamBehaviour::Start() {
    CalculateDeltaPositions(FollowTargetPosition());
}

void CamBehaviour::Update() {
    // The state goes first so that the timer reacts in the same frame: on leaving the player it is
    // already full when `FollowObject` runs.
    ChangeState();
    UpdateTimer();
    FollowObject();
}

void CamBehaviour::VisitFields(FieldVisitor& visitor) {
    visitor.Ref("followTarget", followTarget);
    visitor.Ref("stopTarget", stopTarget);
    visitor.Field("followDirection", followDirection);
    visitor.Field("followChangeDistance", followChangeDistance, {0, 1000});
    visitor.Field("transitionTime", transitionTime, {0, 60});
}

float CamBehaviour::BlendFactor() const {
    // Without a blend time the timer cannot say how far along the camera is (0 / 0); the
    // state can: the switch back to the player is then as immediate as the switch away.
    if (!(transitionTime > 0.0f)) {
        return camState == CamState::FollowingStopper || camState == CamState::TransitionToStopper
                   ? 1.0f
                   : 0.0f;
    }
    // With a blend of 0.5 seconds and 0.4 left, the camera is 0.8 of the way to the crusher. The
    // clamp covers the end of a blend, when the timer can drop below 0 before `ChangeState` resets
    // it.
    return std::clamp(transitionTimer / transitionTime, 0.0f, 1.0f);
}

Vec3 CamBehaviour::Weighted(Vec3 position) const {
    return Vec3::Scale(position, followDirection);
}

Vec3 CamBehaviour::FollowTargetPosition() const {
    return RequiredReference(followTarget, kTypeName, "followTarget").GetTransform().Position();
}

Vec3 CamBehaviour::StopTargetPosition() const {
    return RequiredReference(stopTarget, kTypeName, "stopTarget").GetTransform().Position();
}

}  // namespace Halbrook::Player::Presentation
