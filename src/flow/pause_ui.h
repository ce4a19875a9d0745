// The pause of a run: the back button, the pause button and the window losing the focus pause a
// level that is starting or running (GameManager.PauseLevel), stop the game's time and the
// sound, and raise the pause panel. Its resume button brings the run back to the state it was in
// before the pause after a short get-ready; its quit button leaves for the main menu. While the
// gameplay scene runs, the back button pauses instead of leaving the game.
#pragma once

#include <string>
#include <vector>

#include "flow/game_state.h"
#include "platform/scene/component.h"
#include "platform/ui/button_bindings.h"

namespace Halbrook {
class Slider;
}

namespace Halbrook::Flow {

class GameManager;
class UISFX;

class PauseUI : public ComponentOf<PauseUI> {
  public:
    static constexpr const char* kTypeName = "PauseUI";

    // Scene settings.
    Button* pauseButton = nullptr;
    GameObject* pausePanel = nullptr;
    Button* resumeButton = nullptr;
    Button* quitButton = nullptr;
    GameObject* getReadyPanel = nullptr;
    UISFX* uiSFX = nullptr;
    // Optional: fills over the get-ready.
    Slider* getReadyBar = nullptr;
    // Put away while the game is paused (the tuning overlay and its button), back as they were
    // when it goes on.
    std::vector<GameObject*> hiddenWhilePaused;
    // Seconds of real time between the resume press and the run going on.
    float getReadyTime = 1.0f;
    std::string pauseEvent = "Pause_All";
    std::string resumeEvent = "Resume_All";

    // Set by the composition root.
    void Bind(GameManager& manager) { gameManager = &manager; }

    void Pause();
    void Resume();
    void Quit();
    bool IsPaused() const { return paused; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void VisitFields(FieldVisitor& visitor) override;

  private:
    bool RunIsOn() const;
    void EndGetReady();
    void ShowPauseButton();
    void ShowHidden(bool shown);
    void BindButton(Button* button, const char* field, void (PauseUI::*action)());
    GameManager& Manager() const;

    GameManager* gameManager = nullptr;
    GameState stateBeforePause = GameState::Start;
    float timeScaleBeforePause = 1.0f;
    // Those of hiddenWhilePaused that were shown when the pause put them away.
    std::vector<GameObject*> hiddenByPause;
    bool paused = false;
    bool gettingReady = false;
    float getReadyTimer = 0.0f;
    ButtonBindings bindings;
};

}  // namespace Halbrook::Flow
