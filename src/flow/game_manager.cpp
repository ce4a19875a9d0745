#include "flow/game_manager.h"

#include <string>
#include <utility>

#include "flow/crusher.h"
#include "flow/death_controller.h"
#include "flow/player_elements.h"
#include "platform/audio/audio.h"
#include "platform/core/random.h"
#include "platform/runtime/engine.h"
#include "platform/scene/game_object.h"
#include "player/physics_controller.h"
#include "player/raw_acc_input.h"
#include "player/raw_touch_input.h"
#include "procgen/proc_events.h"
#include "procgen/proc_gen_injector.h"
#include "score/score_calculator.h"
#include "shared/required_reference.h"

namespace Halbrook::Flow {
namespace {

constexpr int kMainMenuScene = 0;
constexpr const char* kElements = PlayerElements::kTypeName;

}  // namespace

// The player's parts are resolved into references here, so a missing one shows up at construction
// and not in the middle of a run.
GameManager::GameManager(PlayerElements& playerElements, DeathController& deathController,
                         Crusher& crusher, ProcGen::ProcEvents& procEvents,
                         Score::ScoreCalculator& scoreCalculator, ProcGenInjector& procGenInjector,
                         Engine& engine)
    : procEvents(procEvents),
      scoreCalculator(scoreCalculator),
      player(RequiredReference(playerElements.physicsController, kElements, "physicsController")),
      accInput(RequiredReference(playerElements.accInput, kElements, "accInput")),
      touchInput(RequiredReference(playerElements.touchInput, kElements, "touchInput")),
      deathController(deathController),
      crusher(crusher),
      pgInjector(procGenInjector),
      movementUIComponents(RequiredReference(playerElements.movementUIComponents, kElements,
                                             "movementUIComponents")),
      engine(engine) {
    deathController.gameManager = this;
}

void GameManager::StartLevel() {
    procEvents.ResetAll();
    pgInjector.SeedCourse(NextCourseSeed());
    scoreCalculator.Reset();
    // The crusher's shouldMove is left alone: after EndRun or PauseLevel it is already held,
    // and a level rebuilt mid-run keeps it chasing from its starting position.
    crusher.ResetPosition();
    player.ResetPlayer();
    movementUIComponents.SetActive(true);
    // Paths and backdrops are laid from z 0; obstacles wait 20 m in for the first movement.
    procEvents.GenerateInitial(player.PlayerObject().GetTransform().Position(), 20);
    SetInputDetection(true);
    ChangeState(GameState::Start);
}

// Goes to Start, not Running: the crusher, held since EndRun, waits at its revive position until
// the player moves.
void GameManager::RestartLevel() {
    crusher.ResetPositionForRevive();
    player.RevivePlayer();
    SetInputDetection(true);
    ChangeState(GameState::Start);
}

void GameManager::StartRunning() {
    crusher.SetShouldMove(true);
    ChangeState(GameState::Running);
}

// The state before the pause is not stored here. The caller has to remember it and hand it to
// ResumeLevel.
void GameManager::PauseLevel() {
    SetInputDetection(false);
    crusher.SetShouldMove(false);
    ChangeState(GameState::Paused);
}

void GameManager::ResumeLevel(GameState stateBeforePause) {
    SetInputDetection(true);
    if (stateBeforePause == GameState::Running) crusher.SetShouldMove(true);
    ChangeState(stateBeforePause);
}

void GameManager::OptionsReset() {
    // Confirmed from the death screen too: one screen is up afterwards, the fresh level's.
    deathController.DismissForFreshLevel();
    pgInjector.ResetObstacleBinds();
    procEvents.ResetAll();
    StartLevel();
}

void GameManager::EndRun() {
    // Must come before the death screen is raised, which reads the high score and whether it was
    // reached.
    scoreCalculator.UpdateHighScore();
    deathController.RaiseScreen();
    SetInputDetection(false);
    crusher.SetShouldMove(false);
    movementUIComponents.SetActive(false);
    ChangeState(GameState::Stopped);
}

void GameManager::Quit() {
    scoreCalculator.Reset();
    engine.Audio().StopAll();
    engine.LoadScene(kMainMenuScene);
}

void GameManager::SetRandomSeed(const std::string& seed) {
    engine.GetRandom().InitState(Random::HashSeed(seed));
    levelsStarted = 0;
}

std::int32_t GameManager::NextCourseSeed() {
    // The first level lays the seed's own course, the one a preview of the seed shows; each
    // later level of the scene (Try Again, Confirm) a course of its own, still from the seed.
    const std::int32_t seed = engine.GetRandom().Seed();
    const int level = levelsStarted++;
    if (level == 0) return seed;
    return Random::HashSeed(std::to_string(seed) + "/level " + std::to_string(level));
}

void GameManager::OnPositionChanged(Vec3 /*position*/) {
    // Only the first movement after a level start or a revive starts the run.
    if (gameState == GameState::Start) StartRunning();
}

void GameManager::OnVelocityChanged(Vec3 /*velocity*/) {}

void GameManager::AddStateListener(StateListener listener) {
    stateListeners.push_back(std::move(listener));
}

// gameState is set before the calls, so a listener that reads it sees the new state. Listeners are
// called even when the state is the same as before, as when a level is started again from Start. A
// listener must not add another one during the call, since that can invalidate the loop over the
// vector.
void GameManager::ChangeState(GameState newState) {
    gameState = newState;
    for (const StateListener& listener : stateListeners)
        listener(newState);
}

void GameManager::SetInputDetection(bool detect) {
    accInput.SetInputDetection(detect);
    touchInput.SetInputDetection(detect);
}

}  // namespace Halbrook::Flow
