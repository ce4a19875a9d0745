#include "flow/crusher.h"

#include <gtest/gtest.h>

#include <cmath>

#include "run_test_fixture.h"

namespace Halbrook::Flow {
namespace {

using CrusherTest = Testing::RunTest;

struct CatchUpCase {
    // Where the crusher stands relative to the player, who has scored nothing.
    Vec3 offset;
    float expectedSpeed;
};

class CrusherCatchUpTest : public CrusherTest, public ::testing::WithParamInterface<CatchUpCase> {};

TEST_P(CrusherCatchUpTest, CatchesUpOnlyBeyondItsDistance) {
    crusher->catchUpDistance = 2.0f;
    gameManager->StartLevel();
    // Running is entered by hand while the score is still 0. The zone speed is then 0, so any
    // movement measured here is catch-up.
    gameManager->StartRunning();
    PlaceCrusher(kPlayerStart + GetParam().offset);
    EXPECT_NEAR(CrusherStep(), GetParam().expectedSpeed * kFrame, 1e-4f);
}

// The limit is exclusive and measured in all three axes: offsets of 1.5 and 1.5 give a distance of
// about 2.12, beyond 2, although the gap along the course is only 1.5.
INSTANTIATE_TEST_SUITE_P(
    Offsets, CrusherCatchUpTest,
    ::testing::Values(CatchUpCase{{0.0f, 0.0f, -2.0f}, 0.0f},   // exactly at the distance
                      CatchUpCase{{0.0f, 0.0f, -2.5f}, 20.0f},  // beyond it
                      // Within 2 m along the course, but farther in a straight line.
                      CatchUpCase{{1.5f, 0.0f, -1.5f}, 20.0f},
                      CatchUpCase{{0.0f, 1.5f, -1.5f}, 20.0f}));

struct ZoneCase {
    float playerZ;
    float expectedSpeed;
};

class CrusherZoneTest : public CrusherTest, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(CrusherZoneTest, SpeedFollowsTheReportedWholeScore) {
    gameManager->StartLevel();
    MovePlayerTo({0.0f, 0.5f, GetParam().playerZ});
    ASSERT_EQ(gameManager->gameState, GameState::Running);
    // Close enough that catch-up stays out of it; otherwise the step would show 20 instead of the
    // zone's speed.
    PlaceCrusher({0.0f, 1.5f, GetParam().playerZ - 3.0f});
    EXPECT_NEAR(CrusherStep(), GetParam().expectedSpeed * kFrame, 1e-4f);
}

// Halves round to the even neighbour, so 200.5 stays at 200, still in zone 0, while 201.5 becomes
// 202 and passes into zone 1.
INSTANTIATE_TEST_SUITE_P(Scores, CrusherZoneTest,
                         ::testing::Values(ZoneCase{200.5f, 1.0f},  // counts as 200: zone 0
                                           ZoneCase{201.5f, 3.0f},  // counts as 202: zone 1
                                           ZoneCase{600.0f, 5.0f}, ZoneCase{2500.0f, 9.0f}));

TEST_F(CrusherTest, AtScoreZeroItStandsStillUntilTheScoreReachesOne) {
    // Wider than both gaps in this test, about 2.6 and 3.2 in a straight line, so only the score
    // can set the crusher moving.
    crusher->catchUpDistance = 5.0f;
    gameManager->StartLevel();
    PlaceCrusher({0.0f, 1.5f, -2.0f});
    MovePlayerTo({0.0f, 0.5f, 0.4f});
    ASSERT_EQ(gameManager->gameState, GameState::Running);
    EXPECT_EQ(scoreCalculator->GetScore(), 0);
    EXPECT_EQ(CrusherStep(), 0.0f);
    MovePlayerTo({0.0f, 0.5f, 1.0f});
    EXPECT_EQ(scoreCalculator->GetScore(), 1);
    EXPECT_NEAR(CrusherStep(), 1.0f * kFrame, 1e-4f);
}

TEST_F(CrusherTest, HeldCrusherDoesNotMove) {
    gameManager->StartLevel();
    PlaceCrusher({0.0f, 1.5f, -50.0f});  // far beyond catch-up distance
    EXPECT_EQ(CrusherStep(), 0.0f);
    // The hold outranks catch-up: at the same great distance, this switch alone decides whether
    // the crusher moves.
    crusher->SetShouldMove(true);
    EXPECT_GT(CrusherStep(), 0.0f);
    crusher->SetShouldMove(false);
    EXPECT_EQ(CrusherStep(), 0.0f);
}

TEST_F(CrusherTest, ReviveKeepsItsHeightAndTakesThePlayersLane) {
    gameManager->StartLevel();
    PlaceCrusher({-4.0f, 2.25f, 3.0f});
    MovePlayerTo({3.0f, 0.5f, 20.0f});
    crusher->ResetPositionForRevive();
    // x is the player's 3, y the crusher's own 2.25, and z is 5 behind the player: 20 - 5 = 15.
    EXPECT_EQ(CrusherPosition(), (Vec3{3.0f, 2.25f, 15.0f}));
    crusher->ResetPosition();
    EXPECT_EQ(CrusherPosition(), kCrusherStart);
}

TEST_F(CrusherTest, PlayerEnteringTheVolumeEndsTheRunWhateverTheState) {
    gameManager->StartLevel();
    // The run has not begun, which shows that the catch does not depend on the Running state.
    ASSERT_EQ(gameManager->gameState, GameState::Start);
    PlaceCrusher(kPlayerStart);
    Frame();
    EXPECT_EQ(gameManager->gameState, GameState::Stopped);
    EXPECT_FALSE(touchInput->detectingInput);
}

struct PassCase {
    float catchUpSpeed;
    bool caught;  // one frame of 0.1 s from 4 m behind
};

class CrusherPassTest : public CrusherTest, public ::testing::WithParamInterface<PassCase> {};

// A wall fast enough to jump over the skater in one step still catches it.
TEST_P(CrusherPassTest, PassingTheSkaterInOneStepCatchesIt) {
    crusher->catchUpDistance = 2.0f;
    crusher->catchUpSpeed = GetParam().catchUpSpeed;
    gameManager->StartLevel();
    gameManager->StartRunning();
    PlaceCrusher(kPlayerStart + Vec3{0.0f, 1.0f, -4.0f});
    Frame();
    EXPECT_EQ(gameManager->gameState == GameState::Stopped, GetParam().caught)
        << "crusher at z " << CrusherPosition().z;
}

INSTANTIATE_TEST_SUITE_P(Speeds, CrusherPassTest,
                         ::testing::Values(PassCase{20.0f, false},   // 2 m short of it
                                           PassCase{80.0f, true},    // 4 m past it
                                           PassCase{200.0f, true},   // 16 m past it
                                           PassCase{40.0f, true}));  // level with it

TEST_F(CrusherTest, ASkaterThatIsNoLongerAtAFinitePlaceEndsTheRunWithAnError) {
    gameManager->StartLevel();
    gameManager->StartRunning();
    PlaceCrusher({0.0f, 1.5f, -10.0f});
    playerObject->GetTransform().SetPosition({0.0f, std::nanf(""), 5.0f});
    Frame();
    EXPECT_EQ(gameManager->gameState, GameState::Stopped);
    ASSERT_EQ(Log::Errors().size(), 1u);
    EXPECT_NE(Log::Errors()[0].find("not a finite number"), std::string::npos);
    Log::Clear();
}

TEST_F(CrusherTest, OtherObjectsEnteringTheVolumeAreIgnored) {
    GameObject& obstacle = engine.ActiveScene()->CreateObject("Train");
    obstacle.SetTag("Obstacle");
    // Without gravity the obstacle stays at the height it is given, inside the crusher's volume.
    obstacle.AddComponent<RigidBody>()->useGravity = false;
    obstacle.AddComponent<SphereCollider>();
    obstacle.GetTransform().SetPosition({0.0f, 0.5f, 40.0f});
    gameManager->StartLevel();
    PlaceCrusher({0.0f, 1.5f, 40.0f});
    Frame();
    Frame();
    EXPECT_EQ(gameManager->gameState, GameState::Start);
    // The same crusher still catches the player.
    PlaceCrusher(kPlayerStart);
    Frame();
    EXPECT_EQ(gameManager->gameState, GameState::Stopped);
}

TEST_F(CrusherTest, AsksForRemoteSpeedsOnceBeforeItsFirstFrame) {
    // The key must be set before the first Frame, since the lookup happens once and the second
    // Frame does not repeat it.
    crusher->speedController.remoteSettingsKey = "crusherSpeed";
    remote.Set("crusherSpeed", "2,4");
    Frame();
    Frame();
    EXPECT_EQ(remote.LookupCount(), 1);
    // "2,4" replaces just the first two speeds; the remaining three keep their defaults of 5, 7
    // and 9.
    EXPECT_EQ(crusher->speedController.difficultyValues,
              (std::array<float, 5>{2.0f, 4.0f, 5.0f, 7.0f, 9.0f}));
}

}  // namespace
}  // namespace Halbrook::Flow
