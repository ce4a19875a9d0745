// The main menu screen: shows the high score, applies and toggles the stored sound setting,
// cycles the stored shadow quality, resets the tutorial and the high score, and starts the
// game. Each of its buttons is bound to one of the operations below when the menu is created.
#pragma once

#include <map>
#include <string>

#include "flow/uisfx.h"
#include "platform/scene/component.h"

namespace Halbrook {
class Button;
class Text;
}  // namespace Halbrook

namespace Halbrook::Flow {
class UISFX;
}

class MainMenu : public Halbrook::ComponentOf<MainMenu> {
  public:
    static constexpr const char* kTypeName = "MainMenu";
    static constexpr const char* isSoundOnKey = Halbrook::Flow::UISFX::isSoundOnKey;
    static constexpr const char* shadowStateKey = "Shadow_State";
    static constexpr const char* muteAllEvent = "Mute_All";
    static constexpr const char* unmuteAllEvent = "Unmute_All";
    static constexpr const char* playMenuMusic = "Play_MenuMusic";
    static constexpr const char* stopMenuMusic = "Stop_MenuMusic";

    // Scene settings.
    Halbrook::GameObject* soundOnIcon = nullptr;
    Halbrook::GameObject* soundOffIcon = nullptr;
    Halbrook::Flow::UISFX* uiSFX = nullptr;
    Halbrook::Text* shadowButtonText = nullptr;
    Halbrook::Text* highScoreNumberText = nullptr;
    Halbrook::Button* playButton = nullptr;
    Halbrook::Button* soundButton = nullptr;
    Halbrook::Button* shadowButton = nullptr;
    Halbrook::Button* resetTutorialButton = nullptr;
    Halbrook::Button* resetHighScoreButton = nullptr;
    // Erasing the high score asks first, on this panel with its two buttons.
    Halbrook::GameObject* resetConfirmPanel = nullptr;
    Halbrook::Button* confirmResetButton = nullptr;
    Halbrook::Button* cancelResetButton = nullptr;
    // Shown once the tutorial has been reset.
    Halbrook::GameObject* tutorialResetNote = nullptr;

    void StartGame();
    void ToggleSound();
    void ResetTutorial();
    // The reset high score button: raises the question.
    void AskToResetHighScore();
    // The answer yes: erases the high score.
    void ResetHighScore();
    void KeepHighScore();
    void ChangeShadowState();
    // Only a stored 1 counts as on; no stored setting is on.
    bool GetSoundOn() const;
    void ChangeSound(bool isSoundOn);

    void Awake() override;
    void Start() override;
    void VisitFields(Halbrook::FieldVisitor& visitor) override;

  private:
    void GetShadowState();
    void SetShadowState();
    void PlayClick();
    // The menu's music is posted on its main camera (on no object without one).
    void PostOnCamera(const char* eventName);
    void ShowHighScore();

    int currentShadowState = 0;
    std::map<int, std::string> shadowStateNames;
};
