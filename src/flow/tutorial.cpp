#include "flow/tutorial.h"

#include "platform/prefs/prefs.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "presentation/control_prompt.h"
#include "shared/required_reference.h"

namespace Halbrook::Flow {

TutorialState Tutorial::GetState() {
    IPrefs& prefs = GetEngine().Prefs();
    if (!prefs.HasKey(TutorialStateKey)) {
        prefs.SetInt(TutorialStateKey, static_cast<int>(TutorialState::Movement));
        return TutorialState::Movement;
    }
    // A stored number outside the enum passes through unchanged; the callbacks ignore such a
    // stage.
    return static_cast<TutorialState>(prefs.GetInt(TutorialStateKey));
}

// Changes the store only; a tutorial already running keeps its own stage.
void Tutorial::ResetTutorial(IPrefs& prefs) {
    prefs.SetInt(TutorialStateKey, static_cast<int>(TutorialState::Movement));
}

void Tutorial::OnPositionChanged(Vec3 /*position*/) {
    // Any movement at all shows the player has found the swipe; the minimum time only holds
    // back the next animation.
    if (tutorialState != TutorialState::Movement) return;
    currentTutorialFinished = true;
    SetState(TutorialState::Curve);
    PromptDone(MovementTutorialAnimation);
}

void Tutorial::OnVelocityChanged(Vec3 /*velocity*/) {}

void Tutorial::OnCurveChanged(const CurveData& /*curveData*/) {
    if (timer > 0.0f || tutorialState != TutorialState::Curve) return;
    currentTutorialFinished = true;
    SetState(TutorialState::Finished);
    PromptDone(CurveTutorialAnimation);
}

void Tutorial::PromptDone(GameObject* animation) {
    // The animation stays up for its stage's minimum time; its words go at once.
    if (animation == nullptr) return;
    if (auto* prompt = animation->GetComponent<Player::Presentation::ControlPrompt>())
        prompt->Done();
}

// The due flag begins as true, so the stored stage is shown at once.
void Tutorial::Start() {
    tutorialState = GetState();
    ShowTutorial();
}

void Tutorial::Update() {
    // Ticking before showing lets the next animation appear in the very frame the timer runs out.
    if (timer > 0.0f) UpdateTimer();
    ShowTutorial();
}

void Tutorial::VisitFields(FieldVisitor& visitor) {
    visitor.Ref("MovementTutorialAnimation", MovementTutorialAnimation);
    visitor.Ref("CurveTutorialAnimation", CurveTutorialAnimation);
    visitor.Field("minTimeToShowAnimation", minTimeToShowAnimation, {0, 600});
}

void Tutorial::SetState(TutorialState state) {
    tutorialState = state;
    GetEngine().Prefs().SetInt(TutorialStateKey, static_cast<int>(state));
}

void Tutorial::ShowTutorial() {
    if (timer > 0.0f || !currentTutorialFinished) return;
    // Lowered so that later frames do not restart the same animation and its timer.
    currentTutorialFinished = false;
    // A stored stage the game does not know shows nothing.
    switch (tutorialState) {
        case TutorialState::Finished:
            ShowAnimations(false, false);
            // Nothing is left to teach in this scene: the per-frame step stops for good.
            GetGameObject().SetActive(false);
            break;
        case TutorialState::Curve:
            ShowAnimations(false, true);
            timer = minTimeToShowAnimation;
            break;
        case TutorialState::Movement:
            ShowAnimations(true, false);
            timer = minTimeToShowAnimation;
            break;
    }
}

// Uses scaled time, so a pause also holds the minimum display time.
void Tutorial::UpdateTimer() {
    timer -= GetTime().deltaTime;
}

void Tutorial::ShowAnimations(bool movement, bool curve) {
    RequiredReference(MovementTutorialAnimation, kTypeName, "MovementTutorialAnimation")
        .SetActive(movement);
    RequiredReference(CurveTutorialAnimation, kTypeName, "CurveTutorialAnimation").SetActive(curve);
}

}  // namespace Halbrook::Flow
