// The player's parts in one place, so that the composition root can wire them.
#pragma once

#include "platform/scene/component.h"

class ArrowUI;
class PhysicsController;
class RawAccInput;
class RawTouchInput;
class StaminaUI;
class TiltArrowUI;

namespace Halbrook::Player {
class HoldUpRecord;
}

namespace Halbrook::Player::Input {
class CurveCalculator;
class FlingCalculator;
}  // namespace Halbrook::Player::Input

namespace Halbrook::Player::Presentation {
class AnimationManager;
class CamBehaviour;
class Particles;
class SFX;
class TouchDragUI;
}  // namespace Halbrook::Player::Presentation

class PlayerElements : public Halbrook::ComponentOf<PlayerElements> {
  public:
    static constexpr const char* kTypeName = "PlayerElements";

    // The player's scene object: what the camera follows.
    Halbrook::GameObject* playerTransform = nullptr;
    PhysicsController* physicsController = nullptr;
    RawAccInput* accInput = nullptr;
    RawTouchInput* touchInput = nullptr;
    Halbrook::Player::Presentation::AnimationManager* animationManager = nullptr;
    ArrowUI* arrowUI = nullptr;
    Halbrook::Player::Presentation::CamBehaviour* camBehaviour = nullptr;
    Halbrook::Player::Presentation::Particles* particles = nullptr;
    Halbrook::Player::Presentation::SFX* sfx = nullptr;
    StaminaUI* staminaUI = nullptr;
    Halbrook::Player::Presentation::TouchDragUI* touchDragUI = nullptr;
    Halbrook::Player::Input::FlingCalculator* flingCalculator = nullptr;
    Halbrook::Player::Input::CurveCalculator* curveCalculator = nullptr;
    TiltArrowUI* tiltArrowUI = nullptr;
    // Optional: what held the skater up, which names the cause of a catch.
    Halbrook::Player::HoldUpRecord* holdUpRecord = nullptr;
    // The on-screen movement indicators, shown during a run and hidden when it ends.
    Halbrook::GameObject* movementUIComponents = nullptr;

    void VisitFields(Halbrook::FieldVisitor& visitor) override;
};
