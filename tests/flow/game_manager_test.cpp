/*
 * Takes the game manager through its states, Stopped, Start, Running and Paused, and checks what
 * each change does to the score, player, crusher, input readers and movement indicators. A level
 * start puts everything back and waits in Start; the first movement of the player, reported
 * through the movement broadcast a frame later, starts the run. Ending the run leads either to a
 * fresh level or to a revive that keeps score and place. The tests act through the shared fixture,
 * whose `states` list records each state the manager announces.
 */
#include "flow/game_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/random.h"
#include "run_test_fixture.h"

namespace Halbrook::Flow {
namespace {

using GameManagerTest = Testing::RunTest;

TEST_F(GameManagerTest, StartLevelResetsEverythingAndWaitsForTheFirstMovement) {
    EXPECT_EQ(gameManager->gameState, GameState::Stopped);
    // From here to the level start each part is put out of its starting condition, so that the
    // checks below cannot pass on values left over from the fixture.
    scoreCalculator->PickupCoin();
    movementUI->SetActive(false);
    gameManager->PauseLevel();
    PlaceCrusher({2.0f, 1.5f, 30.0f});
    playerObject->GetTransform().SetPosition({4.0f, 0.5f, 25.0f});
    body->SetVelocity({0.0f, 0.0f, 6.0f});

    gameManager->StartLevel();

    EXPECT_EQ(gameManager->gameState, GameState::Start);
    EXPECT_EQ(scoreCalculator->GetScore(), 0);
    EXPECT_EQ(CrusherPosition(), kCrusherStart);
    EXPECT_EQ(playerObject->GetTransform().Position(), kPlayerStart);
    EXPECT_EQ(body->Velocity(), Vec3::Zero());
    EXPECT_TRUE(movementUI->ActiveSelf());
    EXPECT_TRUE(touchInput->detectingInput);
    // This check runs a frame of its own, and that frame must not count as a movement either.
    EXPECT_TRUE(TiltIsRead());
    // No movement at all: the run has not started and the crusher waits at its start.
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(gameManager->gameState, GameState::Start);
    EXPECT_FALSE(crusher->shouldMove);
    EXPECT_EQ(CrusherPosition(), kCrusherStart);
}

TEST_F(GameManagerTest, FirstMovementAfterALevelStartStartsTheRun) {
    gameManager->StartLevel();
    MovePlayerTo({0.0f, 0.5f, 1.0f});
    EXPECT_EQ(gameManager->gameState, GameState::Running);
    EXPECT_TRUE(crusher->shouldMove);
    MovePlayerTo({0.0f, 0.5f, 2.0f});
    // The second movement must not announce Running again.
    EXPECT_EQ(states, (std::vector<GameState>{GameState::Start, GameState::Running}));
}

// A state other than Start, the call that leads to it from a fresh level, and whether the crusher
// moves in it.
struct QuietStateCase {
    const char* name;
    std::function<void(GameManager&)> enter;
    GameState state;
    bool crusherMoves;
};

class GameManagerMovementTest : public GameManagerTest,
                                public ::testing::WithParamInterface<QuietStateCase> {};

TEST_P(GameManagerMovementTest, MovementOutsideStartChangesNothing) {
    gameManager->StartLevel();
    GetParam().enter(*gameManager);
    // Drops what the level start and `enter` have announced, so that anything recorded later comes
    // from the movement.
    states.clear();
    MovePlayerTo({1.0f, 0.5f, 3.0f});
    EXPECT_EQ(gameManager->gameState, GetParam().state);
    EXPECT_EQ(crusher->shouldMove, GetParam().crusherMoves);
    EXPECT_TRUE(states.empty());
}

INSTANTIATE_TEST_SUITE_P(
    States, GameManagerMovementTest,
    ::testing::Values(
        QuietStateCase{"Running", [](GameManager& m) { m.StartRunning(); }, GameState::Running,
                       true},
        QuietStateCase{"Paused", [](GameManager& m) { m.PauseLevel(); }, GameState::Paused, false},
        QuietStateCase{"Stopped", [](GameManager& m) { m.EndRun(); }, GameState::Stopped, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameManagerTest, EndRunStoresTheHighScoreAndStopsEverything) {
    gameManager->StartLevel();
    MovePlayerTo({0.0f, 0.5f, 12.5f});
    gameManager->EndRun();

    EXPECT_EQ(gameManager->gameState, GameState::Stopped);
    // The stored value is the plain distance of 12.5 and is not cut to a whole number, unlike the
    // score that GetScore returns.
    EXPECT_EQ(prefs.GetFloat(Score::ScoreCalculator::highScoreKey), 12.5f);
    EXPECT_FALSE(crusher->shouldMove);
    EXPECT_FALSE(movementUI->ActiveSelf());
    EXPECT_FALSE(touchInput->detectingInput);
    EXPECT_FALSE(TiltIsRead());
}

TEST_F(GameManagerTest, EndRunTwiceRunsTheWholeSequenceTwice) {
    gameManager->StartLevel();
    MovePlayerTo({0.0f, 0.5f, 10.0f});
    gameManager->EndRun();
    // The score keeps following the player after the run has ended.
    MovePlayerTo({0.0f, 0.5f, 30.0f});
    // Undoes two effects of the first EndRun, so that the checks below can only pass if the second
    // call does the work again.
    crusher->SetShouldMove(true);
    movementUI->SetActive(true);
    gameManager->EndRun();

    EXPECT_EQ(prefs.GetFloat(Score::ScoreCalculator::highScoreKey), 30.0f);
    EXPECT_FALSE(crusher->shouldMove);
    EXPECT_FALSE(movementUI->ActiveSelf());
    // Stopped appears twice: listeners hear of each EndRun, even when the state stays the same.
    EXPECT_EQ(states, (std::vector<GameState>{GameState::Start, GameState::Running,
                                              GameState::Stopped, GameState::Stopped}));
}

TEST_F(GameManagerTest, PlainRestartAfterADeathStartsAFreshLevel) {
    gameManager->StartLevel();
    MovePlayerTo({0.0f, 0.5f, 40.0f});
    gameManager->EndRun();
    gameManager->StartLevel();

    EXPECT_EQ(gameManager->gameState, GameState::Start);
    EXPECT_EQ(scoreCalculator->GetScore(), 0);
    EXPECT_TRUE(movementUI->ActiveSelf());
    EXPECT_TRUE(touchInput->detectingInput);
    // The level start has moved the player from z = 40 back to 0. These frames show that this jump
    // is not taken for the first movement, which would release the crusher.
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_EQ(CrusherPosition(), kCrusherStart);
    MovePlayerTo({0.0f, 0.5f, 1.0f});
    EXPECT_EQ(gameManager->gameState, GameState::Running);
}

TEST_F(GameManagerTest, ReviveKeepsScoreAndPlaceWithTheIndicatorsHidden) {
    gameManager->StartLevel();
    MovePlayerTo({2.0f, 0.5f, 40.0f});
    gameManager->EndRun();
    gameManager->RestartLevel();

    EXPECT_EQ(gameManager->gameState, GameState::Start);
    EXPECT_EQ(scoreCalculator->GetScore(), 40);
    EXPECT_EQ(playerObject->GetTransform().Position(), (Vec3{2.0f, 0.5f, 40.0f}));
    // The crusher is set down behind the player by its revive offset, 40 - 5 = 35. It takes over
    // the player's x of 2 but keeps its own height.
    EXPECT_EQ(CrusherPosition(), (Vec3{2.0f, kCrusherStart.y, 35.0f}));
    EXPECT_FALSE(movementUI->ActiveSelf());
    EXPECT_TRUE(touchInput->detectingInput);
    EXPECT_FALSE(crusher->shouldMove);
    MovePlayerTo({2.0f, 0.5f, 41.0f});
    EXPECT_EQ(gameManager->gameState, GameState::Running);
    // The score goes on from the kept 40 and does not start again at 0.
    EXPECT_EQ(scoreCalculator->GetScore(), 41);
}

TEST_F(GameManagerTest, OptionsResetWhileRunningStartsAFreshLevelWithTheCrusherReleased) {
    // Lowered from the fixture's 30, so that the 10 m between the two starting positions lie
    // beyond it and the crusher moves at its catch-up speed: 20 * 0.1 = 2 m in a frame.
    crusher->catchUpDistance = 5.0f;
    gameManager->StartLevel();
    MovePlayerTo({0.0f, 0.5f, 15.0f});
    ASSERT_EQ(gameManager->gameState, GameState::Running);
    gameManager->OptionsReset();

    EXPECT_EQ(gameManager->gameState, GameState::Start);
    EXPECT_TRUE(crusher->shouldMove);
    EXPECT_EQ(scoreCalculator->GetScore(), 0);
    EXPECT_EQ(playerObject->GetTransform().Position(), kPlayerStart);
    // Still released, it chases from its starting position without waiting for a movement.
    EXPECT_EQ(CrusherPosition(), kCrusherStart);
    EXPECT_NEAR(CrusherStep(), crusher->catchUpSpeed * kFrame, 1e-4f);
}

TEST_F(GameManagerTest, PauseHoldsInputAndCrusherAndStartRunningReleasesThem) {
    gameManager->StartLevel();
    MovePlayerTo({0.0f, 0.5f, 1.0f});
    gameManager->PauseLevel();
    EXPECT_EQ(gameManager->gameState, GameState::Paused);
    EXPECT_FALSE(crusher->shouldMove);
    EXPECT_FALSE(touchInput->detectingInput);
    EXPECT_FALSE(TiltIsRead());

    // Running is reached here by the call alone, with no new movement of the player.
    gameManager->StartRunning();
    EXPECT_EQ(gameManager->gameState, GameState::Running);
    EXPECT_TRUE(crusher->shouldMove);
}

TEST_F(GameManagerTest, QuitResetsTheScoreStopsSoundAndLoadsTheMainMenu) {
    gameManager->StartLevel();
    MovePlayerTo({0.0f, 0.5f, 8.0f});
    // The calculator belongs to the fixture and not to the scene, so it can still be read after
    // Quit has left the gameplay scene.
    Score::ScoreCalculator& calculator = *scoreCalculator;
    gameManager->Quit();
    EXPECT_EQ(calculator.GetScore(), 0);
    EXPECT_EQ(audio.StopAllCount(), 1);
    EXPECT_EQ(engine.ActiveScene()->Index(), 0);
}

TEST_F(GameManagerTest, SameSeedTextGivesTheSameGenerator) {
    gameManager->SetRandomSeed("halbrook");
    EXPECT_EQ(engine.GetRandom().Seed(), Random::HashSeed("halbrook"));
    const float first = engine.GetRandom().Value();
    // Moves the generator on by one more value, so that the last check holds only if seeding again
    // really takes it back to the beginning.
    engine.GetRandom().Value();
    gameManager->SetRandomSeed("halbrook");
    EXPECT_EQ(engine.GetRandom().Value(), first);
}

TEST_F(GameManagerTest, MissingPlayerPartIsNamed) {
    // The fixture's own manager is already built; only the second one, built below from the same
    // parts, meets the missing reader in its constructor.
    elements->accInput = nullptr;
    try {
        GameManager incomplete(*elements, *deathController, *crusher, *procEvents, *scoreCalculator,
                               *procGenInjector, engine);
        FAIL() << "a game manager was built without the tilt reader";
    } catch (const std::logic_error& error) {
        // The message gives both the type and the field, so that a gap in the scene's wiring can
        // be found from the error alone.
        EXPECT_STREQ(error.what(), "PlayerElements.accInput is not set");
    }
}

TEST(GameStateName, NamesEveryState) {
    EXPECT_STREQ(GameStateName(GameState::Start), "Start");
    EXPECT_STREQ(GameStateName(GameState::Running), "Running");
    EXPECT_STREQ(GameStateName(GameState::Paused), "Paused");
    EXPECT_STREQ(GameStateName(GameState::Stopped), "Stopped");
}

}  // namespace
}  // namespace Halbrook::Flow
