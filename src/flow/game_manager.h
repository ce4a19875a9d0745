// The state of a run and the operations that start a level, continue it after a revive, end
// it, pause it, rebuild it after new tuning values and leave the gameplay scene. It has no
// per-frame work: the player's first movement after a level start is what starts the run.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "flow/game_state.h"
#include "platform/core/vec3.h"
#include "player/events/i_move_listener.h"

class PhysicsController;
class PlayerElements;
class RawAccInput;
class RawTouchInput;

namespace Halbrook {
class Engine;
class GameObject;
}  // namespace Halbrook

namespace Halbrook::Score {
class ScoreCalculator;
}

namespace Halbrook::ProcGen {
class ProcEvents;
}

namespace Halbrook::Flow {

class Crusher;
class DeathController;
class ProcGenInjector;

class GameManager : public Player::Events::IMoveListener {
  public:
    using StateListener = std::function<void(GameState)>;

    // `engine` gives the random generator, the audio middleware and scene loading.
    GameManager(PlayerElements& playerElements, DeathController& deathController, Crusher& crusher,
                ProcGen::ProcEvents& procEvents, Score::ScoreCalculator& scoreCalculator,
                ProcGenInjector& procGenInjector, Engine& engine);
    GameManager(const GameManager&) = delete;
    GameManager& operator=(const GameManager&) = delete;

    GameState gameState = GameState::Stopped;
    ProcGen::ProcEvents& procEvents;

    void StartLevel();
    // Continues the run after a revive: course, score and position are kept.
    void RestartLevel();
    void StartRunning();
    void PauseLevel();
    // Ends a pause: input back on and the state the run had before it (a running run's crusher
    // chases again; a level still waiting for its first movement keeps waiting).
    void ResumeLevel(GameState stateBeforePause);
    // Rebuilds the level after new tuning values.
    void OptionsReset();
    void EndRun();
    void Quit();
    // The game's generator starts from `seed`, and the next level lays the seed's own course.
    void SetRandomSeed(const std::string& seed);

    void OnPositionChanged(Vec3 position) override;
    void OnVelocityChanged(Vec3 velocity) override;

    // Observers outside the run (reports, tests) hear every state change, in the order added.
    void AddStateListener(StateListener listener);

  private:
    void ChangeState(GameState newState);
    void SetInputDetection(bool detect);
    // The seed of the course the level being started lays.
    std::int32_t NextCourseSeed();

    Score::ScoreCalculator& scoreCalculator;
    PhysicsController& player;
    RawAccInput& accInput;
    RawTouchInput& touchInput;
    DeathController& deathController;
    Crusher& crusher;
    ProcGenInjector& pgInjector;
    GameObject& movementUIComponents;
    Engine& engine;
    std::vector<StateListener> stateListeners;
    int levelsStarted = 0;
};

}  // namespace Halbrook::Flow
