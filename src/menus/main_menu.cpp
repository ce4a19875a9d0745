#include "menus/main_menu.h"

#include <string>

#include "flow/tutorial.h"
#include "flow/uisfx.h"
#include "platform/audio/audio.h"
#include "platform/prefs/prefs.h"
#include "platform/render/camera.h"
#include "platform/runtime/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "score/score_calculator.h"
#include "shared/required_reference.h"

using Halbrook::Button;
using Halbrook::GameObject;

namespace {

constexpr int kGameplayScene = 1;
// A fresh install starts at mid detail.
constexpr int kDefaultShadowState = 1;

}  // namespace

void MainMenu::PostOnCamera(const char* eventName) {
    Halbrook::Camera* camera = Halbrook::Camera::Main(GetScene());
    // Without a main camera the event is still posted, just with no object attached.
    GetEngine().Audio().PostEvent(eventName, camera ? &camera->GetGameObject() : nullptr);
}

void MainMenu::StartGame() {
    // The music is stopped while this scene's camera is still there to post on.
    PostOnCamera(stopMenuMusic);
    PlayClick();
    GetEngine().LoadScene(kGameplayScene);
}

void MainMenu::ToggleSound() {
    PlayClick();
    // Flips the stored value, so no separate copy can drift from it.
    ChangeSound(!GetSoundOn());
}

void MainMenu::ResetTutorial() {
    PlayClick();
    // Takes effect when a gameplay scene next reads the stage; the note tells the player it was
    // done and stays up until the menu starts again.
    Halbrook::Flow::Tutorial::ResetTutorial(GetEngine().Prefs());
    RequiredReference(tutorialResetNote, kTypeName, "tutorialResetNote").SetActive(true);
}

// Only opens the question; nothing is erased until ResetHighScore.
void MainMenu::AskToResetHighScore() {
    PlayClick();
    RequiredReference(resetConfirmPanel, kTypeName, "resetConfirmPanel").SetActive(true);
}

void MainMenu::ResetHighScore() {
    PlayClick();
    Halbrook::Score::ScoreCalculator::ResetHighScore(GetEngine().Prefs());
    // Reads the score again after the reset, so the display shows what the store now yields.
    ShowHighScore();
    RequiredReference(resetConfirmPanel, kTypeName, "resetConfirmPanel").SetActive(false);
}

void MainMenu::KeepHighScore() {
    PlayClick();
    RequiredReference(resetConfirmPanel, kTypeName, "resetConfirmPanel").SetActive(false);
}

void MainMenu::ChangeShadowState() {
    PlayClick();
    // Cycles 0, 1, 2 and back to 0, which keeps the value within the labelled range.
    currentShadowState = currentShadowState < 2 ? currentShadowState + 1 : 0;
    SetShadowState();
}

bool MainMenu::GetSoundOn() const {
    // Sound is on until the player turns it off; a stored value other than 1 counts as off.
    return GetEngine().Prefs().GetInt(isSoundOnKey, 1) == 1;
}

// Keeps icons, audio and store in step. Start also calls it with the stored value, so it must work
// when nothing has changed.
void MainMenu::ChangeSound(bool isSoundOn) {
    RequiredReference(soundOnIcon, kTypeName, "soundOnIcon").SetActive(isSoundOn);
    RequiredReference(soundOffIcon, kTypeName, "soundOffIcon").SetActive(!isSoundOn);
    GetEngine().Audio().PostEvent(isSoundOn ? unmuteAllEvent : muteAllEvent, &GetGameObject());
    GetEngine().Prefs().SetInt(isSoundOnKey, isSoundOn ? 1 : 0);
}

void MainMenu::Awake() {
    const auto bind = [this](Button* button, const char* field, void (MainMenu::*operation)()) {
        // The listener outlives this call, so it copies the member pointer instead of referring to
        // the local one. Every button is required, unlike those of the pause panel.
        RequiredReference(button, kTypeName, field).AddListener([this, operation] {
            (this->*operation)();
        });
    };
    bind(playButton, "playButton", &MainMenu::StartGame);
    bind(soundButton, "soundButton", &MainMenu::ToggleSound);
    bind(shadowButton, "shadowButton", &MainMenu::ChangeShadowState);
    bind(resetTutorialButton, "resetTutorialButton", &MainMenu::ResetTutorial);
    bind(resetHighScoreButton, "resetHighScoreButton", &MainMenu::AskToResetHighScore);
    bind(confirmResetButton, "confirmResetButton", &MainMenu::ResetHighScore);
    bind(cancelResetButton, "cancelResetButton", &MainMenu::KeepHighScore);
}

void MainMenu::Start() {
    // Filled before GetShadowState, which checks the stored quality against these labels.
    shadowStateNames = {{0, "Low detail"}, {1, "Mid detail"}, {2, "High detail"}};
    GetEngine().GetInput().backButtonLeavesApp = true;
    // Comes before the music starts, so a stored mute is already posted by then.
    ChangeSound(GetSoundOn());
    PostOnCamera(playMenuMusic);
    GetShadowState();
    ShowHighScore();
    RequiredReference(resetConfirmPanel, kTypeName, "resetConfirmPanel").SetActive(false);
    RequiredReference(tutorialResetNote, kTypeName, "tutorialResetNote").SetActive(false);
}

void MainMenu::VisitFields(Halbrook::FieldVisitor& visitor) {
    visitor.Ref("soundOnIcon", soundOnIcon);
    visitor.Ref("soundOffIcon", soundOffIcon);
    visitor.Ref("uiSFX", uiSFX);
    visitor.Ref("shadowButtonText", shadowButtonText);
    visitor.Ref("highScoreNumberText", highScoreNumberText);
    visitor.Ref("playButton", playButton);
    visitor.Ref("soundButton", soundButton);
    visitor.Ref("shadowButton", shadowButton);
    visitor.Ref("resetTutorialButton", resetTutorialButton);
    visitor.Ref("resetHighScoreButton", resetHighScoreButton);
    visitor.Ref("resetConfirmPanel", resetConfirmPanel);
    visitor.Ref("confirmResetButton", confirmResetButton);
    visitor.Ref("cancelResetButton", cancelResetButton);
    visitor.Ref("tutorialResetNote", tutorialResetNote);
}

void MainMenu::GetShadowState() {
    currentShadowState = GetEngine().Prefs().GetInt(shadowStateKey, kDefaultShadowState);
    // A stored quality the menu has no label for (a damaged store) would leave the button
    // blank and the lights guessing: start such a store over at the default.
    if (shadowStateNames.count(currentShadowState) == 0) currentShadowState = kDefaultShadowState;
    // Writes the value back even when it came from the default, so the store holds a labelled
    // quality once the menu has started.
    SetShadowState();
}

void MainMenu::SetShadowState() {
    GetEngine().Prefs().SetInt(shadowStateKey, currentShadowState);
    // The lookup throws for a number without a label; both callers make sure of 0 to 2 first.
    RequiredReference(shadowButtonText, kTypeName, "shadowButtonText").text =
        shadowStateNames.at(currentShadowState);
}

void MainMenu::PlayClick() {
    RequiredReference(uiSFX, kTypeName, "uiSFX").PlayUIClick(false);
}

void MainMenu::ShowHighScore() {
    RequiredReference(highScoreNumberText, kTypeName, "highScoreNumberText").text =
        std::to_string(Halbrook::Score::ScoreCalculator::GetHighScore(GetEngine().Prefs()));
}
