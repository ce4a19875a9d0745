#include "flow/death_ui.h"

#include <algorithm>
#include <string>

#include "flow/death_controller.h"
#include "flow/uisfx.h"
#include "platform/core/log.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "player/hold_up_record.h"
#include "score/score_calculator.h"
#include "score/score_ui.h"
#include "shared/required_reference.h"

namespace Halbrook::Flow {
namespace {

// The field name is passed along so that a missing reference can be reported by name.
void SetActive(GameObject* object, const char* field, bool active) {
    RequiredReference(object, DeathUI::kTypeName, field).SetActive(active);
}

void SetText(Text* label, const char* field, const std::string& text) {
    RequiredReference(label, DeathUI::kTypeName, field).text = text;
}

}  // namespace

void DeathUI::Bind(DeathController& deathController, Score::ScoreCalculator& scoreCalculator) {
    this->deathController = &deathController;
    this->scoreCalculator = &scoreCalculator;
}

void DeathUI::RaiseScreen() {
    const Score::ScoreCalculator& score =
        RequiredReference(scoreCalculator, kTypeName, "scoreCalculator");
    SetActive(revivalPrompt, "revivalPrompt", false);
    ChangeRestartText(false);
    SetActive(deathOptionsPanel, "deathOptionsPanel", true);
    SetActive(getReadyPanel, "getReadyPanel", false);
    SetActive(deathScreen, "deathScreen", true);
    SetText(scoreNumberText, "scoreNumberText", std::to_string(score.GetScore()));
    if (hudScore != nullptr) hudScore->Freeze(score.GetScore());
    SetText(scoreText, "scoreText",
            score.HighScoreReached() ? highScoreReachedPrefix : regularScorePrefix);
    // The best beside the heading, so that "High score: " over the run's score is not read as
    // the high score itself; a run that beat it (with something to show) is celebrated.
    if (bestScoreText != nullptr)
        bestScoreText->text = bestScorePrefix + std::to_string(score.GetCurrentHighScore());
    if (newBestCelebration != nullptr)
        newBestCelebration->SetActive(score.HighScoreReached() && score.GetScore() > 0);
    ShowCause();
    ShowCountdown(0.0f);
}

void DeathUI::ShowCause() {
    if (holdUpRecord == nullptr) return;
    cause = holdUpRecord->CauseNow();
    if (causeText == nullptr) return;
    const auto found = std::find_if(causeLines.begin(), causeLines.end(),
                                    [&](const CauseLine& entry) { return entry.cause == cause; });
    if (found == causeLines.end()) {
        Log::Error(GetGameObject().Name() + ": DeathUI.causeLines has no line for the cause \"" +
                   cause + "\"");
        causeText->text.clear();
        return;
    }
    causeText->text = found->line;
}

void DeathUI::CauseLine::VisitFields(FieldVisitor& visitor) {
    visitor.Field("cause", cause);
    visitor.Field("line", line);
}

void DeathUI::LowerScreen() {
    // A countdown under way (a level rebuilt from the tuning overlay) ends with the screen.
    isCountingDown = false;
    SetActive(deathScreen, "deathScreen", false);
    if (hudScore != nullptr) hudScore->Thaw();
}

void DeathUI::EnableRevivalPrompt() {
    SetActive(revivalPrompt, "revivalPrompt", true);
}

void DeathUI::ChangeRestartText(bool shouldRevive) {
    SetText(restartButtonText, "restartButtonText", shouldRevive ? reviveText : restartText);
}

void DeathUI::StartAgain() {
    Sounds().PlayUIClick(false);
    StartCountDown();
}

void DeathUI::Quit() {
    Sounds().PlayUIClick(false);
    Controller().Quit();
}

// The offer is gone after one click, while the options panel stays up: the player still has to
// press restart, whether or not the reward was granted.
void DeathUI::OnRevivalPromptClick() {
    Sounds().PlayUIClick(true);
    Controller().TryToRevive();
    SetActive(revivalPrompt, "revivalPrompt", false);
}

// A death screen that is not set counts as not waiting, so a late reward is ignored rather than
// failing.
bool DeathUI::AwaitsChoice() const {
    return !isCountingDown && deathScreen != nullptr && deathScreen->ActiveInHierarchy();
}

void DeathUI::Awake() {
    BindButton(restartButton, "restartButton", &DeathUI::StartAgain);
    BindButton(quitButton, "quitButton", &DeathUI::Quit);
    BindButton(reviveButton, "reviveButton", &DeathUI::OnRevivalPromptClick);
}

void DeathUI::Update() {
    UpdateCountDown();
}

// The click handlers capture this component, so they must not outlive it.
void DeathUI::OnDestroy() {
    bindings.RemoveAll();
}

void DeathUI::VisitFields(FieldVisitor& visitor) {
    visitor.Ref("deathScreen", deathScreen);
    visitor.Ref("deathOptionsPanel", deathOptionsPanel);
    visitor.Ref("revivalPrompt", revivalPrompt);
    visitor.Ref("getReadyPanel", getReadyPanel);
    visitor.Ref("scoreText", scoreText);
    visitor.Ref("scoreNumberText", scoreNumberText);
    visitor.Ref("restartButtonText", restartButtonText);
    visitor.Ref("countdownTimer", countdownTimer);
    visitor.Ref("uiSFX", uiSFX);
    visitor.Ref("restartButton", restartButton);
    visitor.Ref("quitButton", quitButton);
    visitor.Ref("reviveButton", reviveButton);
    visitor.Ref("bestScoreText", bestScoreText);
    visitor.Ref("newBestCelebration", newBestCelebration);
    visitor.Ref("countdownBar", countdownBar);
    visitor.Ref("holdUpRecord", holdUpRecord);
    visitor.Ref("causeText", causeText);
    visitor.List("causeLines", causeLines);
    visitor.Ref("hudScore", hudScore);
    visitor.Field("restartText", restartText);
    visitor.Field("reviveText", reviveText);
    visitor.Field("regularScorePrefix", regularScorePrefix);
    visitor.Field("highScoreReachedPrefix", highScoreReachedPrefix);
    visitor.Field("getReadyText", getReadyText);
    visitor.Field("bestScorePrefix", bestScorePrefix);
    visitor.Field("countdownTime", countdownTime, {0, 60});
}

void DeathUI::StartCountDown() {
    SetActive(deathOptionsPanel, "deathOptionsPanel", false);
    // The choice is made: the revive offer goes with the options.
    SetActive(revivalPrompt, "revivalPrompt", false);
    SetActive(getReadyPanel, "getReadyPanel", true);
    isCountingDown = true;
    // A full countdown is loaded on each press, so time left from an earlier one never carries
    // over.
    currentTime = countdownTime;
    countdownStartedAt = GetTime().time;
    Sounds().PlayCountdown();
}

void DeathUI::UpdateCountDown() {
    if (!isCountingDown) return;
    SetText(countdownTimer, "countdownTimer", getReadyText);
    const Time& time = GetTime();
    // With a 0.5 second frame before the press, counting it would cut a 3 second countdown to 2.5.
    if (time.time == countdownStartedAt) return;
    currentTime -= time.deltaTime;
    // With 3 seconds set and 0.75 passed, currentTime is 2.25 and the bar stands at 0.25. A
    // countdown of zero shows a full bar instead of dividing by zero.
    ShowCountdown(countdownTime > 0.0f ? 1.0f - currentTime / countdownTime : 1.0f);
    // Strictly below zero: a countdown that lands exactly on 0 ends on the next frame that adds
    // time.
    if (currentTime < 0.0f) TimerCountOut();
}

void DeathUI::ShowCountdown(float done) {
    if (countdownBar != nullptr) countdownBar->SetValue(done);
}

// The panels go back to their resting state and counting stops before the controller is called,
// because that call lowers the screen and starts or continues the level.
void DeathUI::TimerCountOut() {
    SetActive(deathOptionsPanel, "deathOptionsPanel", true);
    SetActive(getReadyPanel, "getReadyPanel", false);
    isCountingDown = false;
    Controller().StartAgain();
}

// Unlike the panels and labels, a button that is not set is reported with the object's name and
// the field, and the message says what the player loses.
void DeathUI::BindButton(Button* button, const char* field, void (DeathUI::*action)()) {
    bindings.AddOrReport(button,
                         GetGameObject().Name() + ": DeathUI." + field +
                             " is not set: that button of the death screen does nothing",
                         [this, action] { (this->*action)(); });
}

DeathController& DeathUI::Controller() const {
    return RequiredReference(deathController, kTypeName, "deathController");
}

UISFX& DeathUI::Sounds() const {
    return RequiredReference(uiSFX, kTypeName, "uiSFX");
}

}  // namespace Halbrook::Flow
