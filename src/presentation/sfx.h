// The skater's sounds: a release sound for every applied fling, a warning while a swipe is held
// without the stamina for a fling and again when such a swipe is let go, a kick when the player
// strikes a wall or an obstacle, and the speed as a global real-time parameter for the skating
// loop. Sits on the object of the player's rigid body, whose collisions it hears.
#pragma once

#include <string>

#include "presentation/movement_feedback.h"

class ConstMoveData;
class DynamicMoveData;

namespace Halbrook::Player::Presentation {

class SFX : public ComponentOf<SFX, MovementFeedback> {
  public:
    static constexpr const char* kTypeName = "SFX";

    std::string staminaLowEvent = "Play_Stamina_Low";
    std::string swipeReleaseEvent = "Play_Swipe_Release";
    // The skating loop that moveEventVelocityValue acts on; the scene's audio starts it.
    std::string movingEvent = "Play_Skate";
    std::string moveEventVelocityValue = "Skate_Speed";
    std::string wallKickEvent = "Play_WallKick";

    void Bind(DynamicMoveData& dynMoveData, ConstMoveData& constMoveData);

    void CheckForStaminaEvent();
    // Below one fling's fixed cost; exactly that cost is not low.
    bool IsStaminaLow() const;

    void OnFlingRunning(const FlingData& flingData) override;
    // Heard only for a fling that was applied.
    void OnFlingEnded(const FlingData& flingData) override;
    void OnFlingRefused(const FlingData& flingData) override;
    void OnVelocityChanged(Vec3 velocity) override;
    void OnCollisionEnter(const Collision& collision) override;

    void VisitFields(FieldVisitor& visitor) override;

  private:
    void Post(const std::string& eventName);

    DynamicMoveData* dynamicMoveData = nullptr;
    ConstMoveData* constMoveData = nullptr;
};

}  // namespace Halbrook::Player::Presentation
