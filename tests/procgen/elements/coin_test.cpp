/*
 * Checks what a coin does when a collider enters its trigger: a toucher tagged Player raises the
 * score, sets off the coin's sound and then frees the coin, while the other tags tried change
 * nothing. Most tests hand a collider straight to OnTriggerEnter and run no frames; the last one
 * loads the shipped piece and lets engine frames carry the player into it.
 */
#include "procgen/elements/coin.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "element_test_support.h"
#include "platform/content/content_path.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene.h"
#include "procgen/elements/grid_matrix_library.h"
#include "procgen/elements/piece_loader.h"

namespace Halbrook::ProcGen::Elements {
namespace {

class CoinTest : public Testing::PieceWorld {
  protected:
    CoinTest() : matrix(Testing::MatrixFromText("coin", kCoinGrid)) {}

    Coin& MakeCoin() {
        GameObject& object = scene().CreateObject("Coin");
        auto* trigger = object.AddComponent<SphereCollider>();
        trigger->isTrigger = true;
        auto* coin = object.AddComponent<Coin>();
        coin->gridMatrix = matrix.get();
        coin->SetScoreCalculator(*scoreCalculator);
        coin->Spawn({4, 0, 10});
        return *coin;
    }
    Collider& Toucher(const std::string& tag) {
        GameObject& object = scene().CreateObject(tag + "Toucher");
        object.SetTag(tag);
        return *object.AddComponent<SphereCollider>();
    }

    static constexpr const char* kCoinGrid =
        "name: coin\nsize: 1 x 1\nfootprint: 1 x 1\nflippable: false\ncells:\nP*\n";
    std::unique_ptr<GridMatrix> matrix;
};

TEST_F(CoinTest, ThePlayerPicksItUpScoresThenSoundsThenFreesIt) {
    Coin& coin = MakeCoin();
    // Starting values that the expectations reject, so the test also fails if the observer never
    // runs.
    int scoreAtSound = -1;
    bool shownAtSound = false;
    // Runs inside the audio call and captures the state at that moment: the score must already be
    // in and the coin still active, which fixes the order score, sound, free.
    audio.SetObserver([&](const AudioCall&) {
        scoreAtSound = scoreCalculator->GetScore();
        shownAtSound = coin.GetGameObject().ActiveSelf();
    });

    coin.OnTriggerEnter(Toucher("Player"));

    EXPECT_EQ(scoreCalculator->GetScore(), 45);
    ASSERT_EQ(audio.PostedEvents().size(), 1u);
    EXPECT_EQ(audio.PostedEvents()[0].name, "Play_Coin");
    EXPECT_EQ(audio.PostedEvents()[0].source, &coin.GetGameObject());
    EXPECT_EQ(scoreAtSound, 45);
    EXPECT_TRUE(shownAtSound);
    EXPECT_TRUE(coin.IsAvailableToSpawn());
    EXPECT_FALSE(coin.GetGameObject().ActiveSelf());
}

TEST_F(CoinTest, PostsItsOwnEventName) {
    Coin& coin = MakeCoin();
    coin.coinTriggerEvent = "Play_Gem";
    coin.OnTriggerEnter(Toucher("Player"));
    EXPECT_EQ(audio.PostedEventNames(), (std::vector<std::string>{"Play_Gem"}));
}

TEST_F(CoinTest, AnythingButThePlayerLeavesItWhereItIs) {
    Coin& coin = MakeCoin();
    // One coin meets all four tags in turn, so a pickup by any of them would show in the checks
    // after the loop.
    for (const char* tag : {"Obstacle", "Wall", "PhysicsDecoration", "Untagged"})
        coin.OnTriggerEnter(Toucher(tag));
    EXPECT_EQ(scoreCalculator->GetScore(), 0);
    EXPECT_TRUE(audio.PostedEvents().empty());
    EXPECT_FALSE(coin.IsAvailableToSpawn());
    EXPECT_TRUE(coin.GetGameObject().ActiveSelf());
}

TEST_F(CoinTest, ACoinWithoutScoreCalculatorFailsBeforeAnythingHappens) {
    Coin& coin = MakeCoin();
    // Cleared after MakeCoin, so the coin spawns normally and only the touch runs without a
    // calculator. The throw must come before the sound and before the coin is hidden.
    coin.Pickup::scoreCalculator = nullptr;
    EXPECT_THROW(coin.OnTriggerEnter(Toucher("Player")), std::logic_error);
    EXPECT_TRUE(audio.PostedEvents().empty());
    EXPECT_TRUE(coin.GetGameObject().ActiveSelf());
}

// The coin as authored in content/pieces/, hit by a skating player through the physics world.
TEST_F(CoinTest, TheAuthoredCoinIsPickedUpByThePlayerSkatingThroughIt) {
    GridMatrixLibrary matrices(ContentPath("grids"));
    PieceLoader loader(registry, matrices, remote);
    GameObject& model = loader.LoadPiece(scene(), PieceLoader::PiecePath("coin"));
    Coin* coin = scene().Instantiate(model).GetComponent<Coin>();
    ASSERT_NE(coin, nullptr);
    coin->Despawn();
    coin->SetScoreCalculator(*scoreCalculator);
    coin->Spawn({4, 0, 3});

    GameObject& player = scene().CreateObject("Player");
    player.SetTag("Player");
    // Half a cell in from x = 4 puts the player on the middle of the coin's column.
    player.GetTransform().SetPosition({4.5f, 0.5f, 0});
    player.AddComponent<SphereCollider>()->radius = 0.5f;
    auto* body = player.AddComponent<RigidBody>();
    // Nothing is placed under the player, so gravity would pull it off its straight line to the
    // coin.
    body->useGravity = false;
    body->SetVelocity({0, 0, 10});
    // At 10 m/s a 0.02 s frame moves the player 0.2 m, so 40 frames cover 8 m, well past the
    // coin's row at z = 3. The limit ends the loop if no pickup happens.
    for (int frame = 0; frame < 40 && !coin->IsAvailableToSpawn(); ++frame)
        engine.Frame(0.02f);

    EXPECT_TRUE(coin->IsAvailableToSpawn());
    EXPECT_FALSE(coin->GetGameObject().ActiveSelf());
    EXPECT_EQ(scoreCalculator->GetScore(), 45);
    EXPECT_EQ(audio.PostedEventNames(), (std::vector<std::string>{"Play_Coin"}));
}

}  // namespace
}  // namespace Halbrook::ProcGen::Elements
