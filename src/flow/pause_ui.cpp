#include "flow/pause_ui.h"

#include "flow/game_manager.h"
#include "flow/uisfx.h"
#include "platform/audio/audio.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "platform/ui/slider.h"
#include "shared/required_reference.h"

namespace Halbrook::Flow {
namespace {

void SetActive(GameObject* object, const char* field, bool active) {
    RequiredReference(object, PauseUI::kTypeName, field).SetActive(active);
}

}  // namespace

void PauseUI::Pause() {
    // A second pause would save a time scale of 0 as the one to return to, and the run would then
    // never move again.
    if (paused || !RunIsOn()) return;
    GameManager& manager = Manager();
    // Saved ahead of PauseLevel because ResumeLevel gets this value back: a level paused in Start
    // returns to Start, one paused in Running to Running.
    stateBeforePause = manager.gameState;
    manager.PauseLevel();
    Time& time = GetEngine().GetTime();
    timeScaleBeforePause = time.timeScale;
    time.timeScale = 0.0f;
    paused = true;
    SetActive(getReadyPanel, "getReadyPanel", false);
    SetActive(pausePanel, "pausePanel", true);
    // Reads the paused flag, so it has to come after the flag is set.
    ShowPauseButton();
    ShowHidden(false);
    GetEngine().Audio().PostEvent(pauseEvent, &GetGameObject());
}

void PauseUI::Resume() {
    // A repeated press during the get-ready must not start the countdown over.
    if (!paused || gettingReady) return;
    RequiredReference(uiSFX, kTypeName, "uiSFX").PlayUIClick(false);
    SetActive(pausePanel, "pausePanel", false);
    SetActive(getReadyPanel, "getReadyPanel", true);
    // The game stays paused, with its time at 0, until Update has counted the timer down.
    gettingReady = true;
    getReadyTimer = getReadyTime;
    if (getReadyBar != nullptr) getReadyBar->SetValue(0.0f);
}

void PauseUI::Quit() {
    // Also passes during the get-ready, since paused stays true until that ends.
    if (!paused) return;
    RequiredReference(uiSFX, kTypeName, "uiSFX").PlayUIClick(false);
    // The menu runs at normal speed and with its sound.
    GetEngine().GetTime().timeScale = 1.0f;
    GetEngine().Audio().PostEvent(resumeEvent, &GetGameObject());
    paused = gettingReady = false;
    ShowHidden(true);
    Manager().Quit();
}

void PauseUI::Awake() {
    BindButton(pauseButton, "pauseButton", &PauseUI::Pause);
    BindButton(resumeButton, "resumeButton", &PauseUI::Resume);
    BindButton(quitButton, "quitButton", &PauseUI::Quit);
    // In a run the back button pauses; the main menu makes it leave the game again.
    GetEngine().GetInput().backButtonLeavesApp = false;
}

void PauseUI::Start() {
    SetActive(pausePanel, "pausePanel", false);
    SetActive(getReadyPanel, "getReadyPanel", false);
    ShowPauseButton();
}

void PauseUI::Update() {
    const InputState& input = GetInput();
    // Back toggles: it resumes a paused game and otherwise pauses. During the get-ready it does
    // nothing, because Resume turns it away.
    if (input.backPressed && paused) {
        Resume();
    } else if (input.backPressed || input.focusLost) {
        Pause();
    }
    if (gettingReady) {
        // Real time: the game's own stands still until the run goes on.
        getReadyTimer -= GetTime().unscaledDeltaTime;
        // With getReadyTime 2 and 0.5 seconds left, the bar stands at 1 - 0.5 / 2 = 0.75. A time
        // of zero skips the bar, which avoids dividing by zero.
        if (getReadyBar != nullptr && getReadyTime > 0.0f)
            getReadyBar->SetValue(1.0f - getReadyTimer / getReadyTime);
        if (getReadyTimer < 0.0f) EndGetReady();
    }
    // Checked each frame because the game manager's state can change without this component being
    // told.
    ShowPauseButton();
}

// The button listeners capture this component, so they must not outlive it.
void PauseUI::OnDestroy() {
    bindings.RemoveAll();
}

void PauseUI::VisitFields(FieldVisitor& visitor) {
    visitor.Ref("pauseButton", pauseButton);
    visitor.Ref("pausePanel", pausePanel);
    visitor.Ref("resumeButton", resumeButton);
    visitor.Ref("quitButton", quitButton);
    visitor.Ref("getReadyPanel", getReadyPanel);
    visitor.Ref("uiSFX", uiSFX);
    visitor.Ref("getReadyBar", getReadyBar);
    visitor.RefList("hiddenWhilePaused", hiddenWhilePaused);
    visitor.Field("getReadyTime", getReadyTime, {0, 60});
    visitor.Field("pauseEvent", pauseEvent);
    visitor.Field("resumeEvent", resumeEvent);
}

bool PauseUI::RunIsOn() const {
    const GameState state = Manager().gameState;
    return state == GameState::Start || state == GameState::Running;
}

void PauseUI::EndGetReady() {
    gettingReady = false;
    paused = false;
    SetActive(getReadyPanel, "getReadyPanel", false);
    ShowHidden(true);
    // Restores the saved scale rather than 1, so a run that was at 0.8 continues at 0.8.
    GetEngine().GetTime().timeScale = timeScaleBeforePause;
    Manager().ResumeLevel(stateBeforePause);
    GetEngine().Audio().PostEvent(resumeEvent, &GetGameObject());
}

void PauseUI::ShowPauseButton() {
    if (pauseButton == nullptr) return;
    // The null test comes before RunIsOn, which requires a manager; until one is bound the button
    // stays hidden.
    const bool shown = !paused && gameManager != nullptr && RunIsOn();
    GameObject& object = pauseButton->GetGameObject();
    if (object.ActiveSelf() != shown) object.SetActive(shown);
}

void PauseUI::ShowHidden(bool shown) {
    if (!shown) {
        hiddenByPause.clear();
        for (GameObject* object : hiddenWhilePaused) {
            if (object == nullptr || !object->ActiveSelf()) continue;
            object->SetActive(false);
            hiddenByPause.push_back(object);
        }
        return;
    }
    // Only what the pause put away comes back: the overlay is back only if it was open.
    for (GameObject* object : hiddenByPause)
        object->SetActive(true);
    hiddenByPause.clear();
}

// A missing button is reported, not required. On an object named Hud the message begins "Hud:
// PauseUI.pauseButton is not set".
void PauseUI::BindButton(Button* button, const char* field, void (PauseUI::*action)()) {
    bindings.AddOrReport(button,
                         GetGameObject().Name() + ": PauseUI." + field +
                             " is not set: that button of the pause does nothing",
                         [this, action] { (this->*action)(); });
}

GameManager& PauseUI::Manager() const {
    return RequiredReference(gameManager, kTypeName, "gameManager");
}

}  // namespace Halbrook::Flow
