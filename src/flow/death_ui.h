// The death screen: the score of the run with its heading, the options panel (restart and quit),
// the revive offer and the get-ready panel with its countdown. It tells the death controller
// what the player chose; the countdown runs on frame time, so it stands still while the game's
// time does.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/button_bindings.h"

namespace Halbrook {
class Slider;
class Text;
}  // namespace Halbrook

namespace Halbrook::Player {
class HoldUpRecord;
}

namespace Halbrook::Score {
class ScoreCalculator;
class ScoreUI;
}  // namespace Halbrook::Score

namespace Halbrook::Flow {

class DeathController;
class UISFX;

class DeathUI : public ComponentOf<DeathUI> {
  public:
    static constexpr const char* kTypeName = "DeathUI";

    // Scene settings.
    GameObject* deathScreen = nullptr;
    GameObject* deathOptionsPanel = nullptr;
    GameObject* revivalPrompt = nullptr;
    GameObject* getReadyPanel = nullptr;
    Text* scoreText = nullptr;
    Text* scoreNumberText = nullptr;
    Text* restartButtonText = nullptr;
    Text* countdownTimer = nullptr;
    UISFX* uiSFX = nullptr;
    // The buttons whose clicks reach StartAgain, Quit and OnRevivalPromptClick.
    Button* restartButton = nullptr;
    Button* quitButton = nullptr;
    Button* reviveButton = nullptr;
    // Optional: the best score beside the heading, the new best's celebration, and a bar that
    // fills over the countdown.
    Text* bestScoreText = nullptr;
    GameObject* newBestCelebration = nullptr;
    Slider* countdownBar = nullptr;
    // Optional: what stopped the player, from the run's record of what held the skater up, as
    // the line given for its cause.
    Player::HoldUpRecord* holdUpRecord = nullptr;
    Text* causeText = nullptr;
    struct CauseLine {
        std::string cause;
        std::string line;
        void VisitFields(FieldVisitor& visitor);
    };
    std::vector<CauseLine> causeLines;
    // Optional: the HUD's score label, held at the screen's score while the screen is up.
    Score::ScoreUI* hudScore = nullptr;

    std::string restartText = "Try Again";
    std::string reviveText = "Revive!";
    std::string regularScorePrefix = "High score: ";
    std::string highScoreReachedPrefix = "High Score Reached!";
    std::string getReadyText = "Go!";
    std::string bestScorePrefix = "Best: ";
    // Seconds.
    float countdownTime = 3.0f;

    // Set by the death controller's constructor.
    Score::ScoreCalculator* scoreCalculator = nullptr;

    void Bind(DeathController& deathController, Score::ScoreCalculator& scoreCalculator);

    void RaiseScreen();
    void LowerScreen();
    void EnableRevivalPrompt();
    void ChangeRestartText(bool shouldRevive);
    void StartAgain();
    void Quit();
    void OnRevivalPromptClick();
    // The death screen is up with its options, not counting down to a level: only then may a
    // granted reward turn the restart into a revive.
    bool AwaitsChoice() const;
    // The cause of the latest catch ("blocked", "sand"...), empty before the first or without
    // a record.
    const std::string& Cause() const { return cause; }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void VisitFields(FieldVisitor& visitor) override;

  private:
    friend class DeathController;

    void StartCountDown();
    void UpdateCountDown();
    void TimerCountOut();
    // The countdown bar at `done` (0 at the press, 1 at its end).
    void ShowCountdown(float done);
    void BindButton(Button* button, const char* field, void (DeathUI::*action)());
    DeathController& Controller() const;
    UISFX& Sounds() const;

    float currentTime = 0.0f;
    bool isCountingDown = false;
    // Game time of the frame in which the countdown started: that frame's duration passed
    // before the press and does not count towards it.
    double countdownStartedAt = 0.0;
    void ShowCause();

    DeathController* deathController = nullptr;
    ButtonBindings bindings;
    std::string cause;
};

}  // namespace Halbrook::Flow
