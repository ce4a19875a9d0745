// The two-stage tutorial of the gameplay scene: first the swipe, then the tilt, each with its
// own animation that stays up for at least a minimum time. A stage is stored the moment the
// player completes it, so a finished tutorial stays finished until the main menu resets it.
#pragma once

#include "flow/tutorial_state.h"
#include "platform/scene/component.h"
#include "player/events/i_curve_listener.h"
#include "player/events/i_move_listener.h"

namespace Halbrook {
class IPrefs;
}

namespace Halbrook::Flow {

class Tutorial : public ComponentOf<Tutorial>,
                 public Player::Events::IMoveListener,
                 public Player::Events::ICurveListener {
  public:
    static constexpr const char* kTypeName = "Tutorial";
    static constexpr const char* TutorialStateKey = "Tutorial_State";

    // Scene settings.
    GameObject* MovementTutorialAnimation = nullptr;
    GameObject* CurveTutorialAnimation = nullptr;
    // Seconds an animation stays up before the next one may appear.
    float minTimeToShowAnimation = 0.0f;

    // The stored stage; a store without one gets the movement stage written into it.
    TutorialState GetState();
    bool IsTutorialFinished() const { return tutorialState == TutorialState::Finished; }
    // Starts the tutorial over at the next gameplay scene.
    static void ResetTutorial(IPrefs& prefs);

    void OnPositionChanged(Vec3 position) override;
    void OnVelocityChanged(Vec3 velocity) override;
    void OnCurveChanged(const CurveData& curveData) override;

    void Start() override;
    void Update() override;
    void VisitFields(FieldVisitor& visitor) override;

  private:
    void SetState(TutorialState state);
    void ShowTutorial();
    void UpdateTimer();
    // Shows one animation and hides the other.
    void ShowAnimations(bool movement, bool curve);
    // Tells the prompt on a stage's animation, if it has one, that its control was done.
    static void PromptDone(GameObject* animation);

    float timer = 0.0f;
    bool currentTutorialFinished = true;
    TutorialState tutorialState = TutorialState::Movement;
};

}  // namespace Halbrook::Flow
