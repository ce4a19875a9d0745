/*
 * Checks which trigger reports listeners hear, in what order, and what cuts them off. The tests
 * place objects, attach listeners with scene.Listen and step the world; a report becomes a line
 * such as "Coin enter Player" in the scene's journal. The journal is compared as a whole, so an
 * extra, missing or reordered line fails, and it keeps growing until a test clears it. Movement,
 * deactivation, layers and parents are changed between steps, and the reports are read after the
 * next one.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "physics_test_support.h"
#include "platform/core/log.h"
#include "platform/scene/scene.h"

namespace Halbrook {
namespace {

using Strings = std::vector<std::string>;
using Testing::PhysicsScene;

class TriggerTest : public ::testing::Test {
  protected:
    // The log is shared by the whole program, while each test gets a new fixture and so a new
    // scene. Clearing it lets a test count only its own errors.
    void SetUp() override { Log::Clear(); }

    // A coin at z = 5 and a player ball at the origin.
    GameObject& Coin(Vec3 position = {0, 0, 5}, const std::string& name = "Coin") {
        // The coin gets a trigger sphere and no body, so it is a static trigger.
        GameObject& coin = scene.Object(name, position);
        scene.Sphere(coin, 0.5f, true);
        scene.Listen(coin);
        return coin;
    }
    // A solid ball with a dynamic body. Its radius and the coin's add up to 1, so the two touch
    // once their centres are less than 1 apart.
    GameObject& Player(Vec3 position = {}) {
        GameObject& player = scene.Object("Player", position);
        scene.Sphere(player, 0.5f);
        scene.Body(player);
        scene.Listen(player);
        return player;
    }

    PhysicsScene scene;
};

TEST_F(TriggerTest, AStaticTriggerReportsABodyEnteringAndLeaving) {
    Coin();
    GameObject& player = Player();
    // Speed 10 is 0.2 a step. The first touch comes at z = 5 - 1 = 4, so the ball is still 1 short
    // of it after 15 steps.
    player.GetComponent<RigidBody>()->SetVelocity({0, 0, 10});
    scene.Steps(15);  // z = 3: not there yet
    EXPECT_TRUE(scene.journal.empty());
    scene.Steps(15);  // z = 6: inside
    EXPECT_EQ(scene.journal, (Strings{"Coin enter Player", "Player enter Coin"}));
    scene.Steps(30);  // z = 12: through and out
    EXPECT_EQ(scene.journal, (Strings{"Coin enter Player", "Player enter Coin", "Coin exit Player",
                                      "Player exit Coin"}));
}

TEST_F(TriggerTest, ADeactivatedObjectLeavesWithoutAReportAndEntersAgainWhenActive) {
    GameObject& piece = scene.Object("Piece", {});
    // Half a unit from the player's place at the origin, so the two overlap from the first step
    // on.
    GameObject& coin = Coin({0, 0, 0.5f});
    coin.SetParent(&piece);
    GameObject& player = Player();
    scene.Steps(1);
    EXPECT_EQ(scene.journal, (Strings{"Coin enter Player", "Player enter Coin"}));
    scene.journal.clear();

    // The coin goes inactive through its parent. The overlap ends without an exit line, and the
    // entry is reported afresh when the piece returns.
    piece.SetActive(false);  // the pool takes the piece back
    scene.Steps(3);
    EXPECT_TRUE(scene.journal.empty());
    piece.SetActive(true);
    scene.Steps(1);
    EXPECT_EQ(scene.journal, (Strings{"Coin enter Player", "Player enter Coin"}));
    scene.journal.clear();

    player.SetActive(false);
    scene.Steps(2);
    player.SetActive(true);
    scene.Steps(1);
    EXPECT_EQ(scene.journal, (Strings{"Coin enter Player", "Player enter Coin"}));
    scene.journal.clear();

    // No step sees the coin missing here, so comparing one step's overlaps with the last would
    // find no change. The touch has to be forgotten at the deactivation itself for the entry to be
    // reported again.
    piece.SetActive(false);  // taken back and handed out again between two steps
    piece.SetActive(true);
    scene.Steps(1);
    EXPECT_EQ(scene.journal, (Strings{"Coin enter Player", "Player enter Coin"}));
}

struct MoverCase {
    const char* name;
    bool kinematicMover;  // a kinematic body carrying the trigger, or a bare static trigger
    bool dynamicTarget;   // the player, or a static wall
};

class MovedTriggerTest : public ::testing::TestWithParam<MoverCase> {};

TEST_P(MovedTriggerTest, ATriggerMovedByCodeReportsWhatItSweepsOver) {
    const MoverCase& c = GetParam();
    PhysicsScene scene;
    GameObject& crusher = scene.Object("Crusher", {0, 0, -5});
    scene.Box(crusher, {4, 2, 1}, true);
    if (c.kinematicMover) scene.Body(crusher).isKinematic = true;
    scene.Listen(crusher);
    GameObject& target = scene.Object("Target", {0, 0, 0});
    scene.Box(target, {1, 1, 1});
    if (c.dynamicTarget) scene.Body(target);
    scene.Listen(target);

    Strings lines;
    for (int step = 0; step < 20; ++step) {
        // Runs from z = -5 to 4.5 in strides of 0.5. Both boxes are 1 deep, so they overlap while
        // the centres are less than 1 apart.
        crusher.GetTransform().SetPosition({0, 0, -5.0f + 0.5f * step});
        scene.Steps(1);
        // Copied halfway through the pass, to show that the enter lines come during the overlap
        // and not together with the exits at the end.
        if (step == 9) lines = scene.journal;  // crusher at z = -0.5, over the target
    }
    // The same lines are expected for all four cases, including the one where neither object has a
    // body.
    EXPECT_EQ(lines, (Strings{"Crusher enter Target", "Target enter Crusher"}));
    EXPECT_EQ(scene.journal, (Strings{"Crusher enter Target", "Target enter Crusher",
                                      "Crusher exit Target", "Target exit Crusher"}));
}

INSTANTIATE_TEST_SUITE_P(Movers, MovedTriggerTest,
                         ::testing::Values(MoverCase{"StaticOverWall", false, false},
                                           MoverCase{"KinematicOverWall", true, false},
                                           MoverCase{"StaticOverPlayer", false, true},
                                           MoverCase{"KinematicOverPlayer", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Resting static objects are not looked at again; a wall moved by code over a resting trigger
// and one placed on it are still heard, a touch between two resting objects lasts until one of
// them moves, and a wall taken away and put back enters again.
TEST(RestingTriggerTest, HearsWallsMovedOverItAndPlacedOnIt) {
    PhysicsScene scene;
    GameObject& sand = scene.Object("Sand", {0, 0, 0});
    scene.Box(sand, {2, 1, 2}, true);
    scene.Listen(sand);
    // The train has no listener, so the sand's lines are the only ones to expect.
    GameObject& train = scene.Object("Train", {0, 0, -6});
    scene.Box(train, {1, 1, 1});
    // Gives the sand time to come to rest before anything moves near it.
    scene.Steps(5);
    ASSERT_TRUE(scene.journal.empty());

    for (int step = 0; step < 6; ++step) {
        // The last stride ends at z = -1. The half depths add up to 1 + 0.5 = 1.5, so z = -2 is
        // still clear and only this final position overlaps.
        train.GetTransform().SetPosition({0, 0, -6.0f + 1.0f * step});
        scene.Steps(1);
    }
    EXPECT_EQ(scene.journal, (Strings{"Sand enter Train"}));
    scene.Steps(30);  // both at rest, still touching
    EXPECT_EQ(scene.journal, (Strings{"Sand enter Train"}));
    train.GetTransform().SetPosition({0, 0, 6});
    scene.Steps(1);
    EXPECT_EQ(scene.journal, (Strings{"Sand enter Train", "Sand exit Train"}));

    scene.journal.clear();
    // Placed straight into the sand and never moved, so its arrival alone has to cause the report.
    GameObject& wall = scene.Object("Wall", {0.5f, 0, 0});
    scene.Box(wall, {1, 1, 1});
    scene.Steps(3);
    EXPECT_EQ(scene.journal, (Strings{"Sand enter Wall"}));
    wall.SetActive(false);
    scene.Steps(2);
    wall.SetActive(true);
    scene.Steps(1);
    // The second enter line follows the first with no exit between them, because a deactivated
    // wall leaves silently.
    EXPECT_EQ(scene.journal, (Strings{"Sand enter Wall", "Sand enter Wall"}));
}

// Bullet keeps contact points until the two are 2 cm apart; only touching counts.
TEST_F(TriggerTest, ATriggerThatBacksOffAHairLeavesAndOneAHairShortNeverEnters) {
    GameObject& crusher = scene.Object("Crusher", {0, 0, -1.01f});  // its face 1 cm short
    scene.Box(crusher, {4, 2, 1}, true);
    scene.Listen(crusher);
    // Built by hand and not with Player, so that it has no body: both sides are static.
    GameObject& player = scene.Object("Player", {});
    scene.Sphere(player, 0.5f);
    scene.Listen(player);
    scene.Steps(5);
    EXPECT_TRUE(scene.journal.empty());
    // The crusher's face is now at -0.99 + 0.5 = -0.49, 1 cm inside the ball, whose surface starts
    // at -0.5. The move back to -1.01 leaves a gap of 1 cm, within the distance at which Bullet
    // still keeps points.
    crusher.GetTransform().SetPosition({0, 0, -0.99f});
    scene.Steps(1);
    EXPECT_EQ(scene.journal, (Strings{"Crusher enter Player", "Player enter Crusher"}));
    crusher.GetTransform().SetPosition({0, 0, -1.01f});
    scene.Steps(1);
    EXPECT_EQ(scene.journal, (Strings{"Crusher enter Player", "Player enter Crusher",
                                      "Crusher exit Player", "Player exit Crusher"}));
}

TEST_F(TriggerTest, AColliderOnAChildReportsToItsObjectAndToItsBodysObject) {
    Coin({0, 0, 0});
    GameObject& player = scene.Object("Player", {0, 0, -2});
    scene.Body(player);
    scene.Listen(player);
    // The position is in world space, so the feet sit exactly at the player's place and reach the
    // coin when the player moves to the origin.
    GameObject& feet = scene.Object("Feet", {0, 0, -2}, &player);
    scene.Sphere(feet, 0.5f);
    scene.Listen(feet);
    scene.Steps(1);
    EXPECT_TRUE(scene.journal.empty());
    player.GetTransform().SetPosition({0, 0, 0});
    scene.Steps(1);
    // The coin hears one entry, named after the collider's own object. On the other side both the
    // feet and the body's object hear of the coin, the feet first.
    EXPECT_EQ(scene.journal, (Strings{"Coin enter Feet", "Feet enter Coin", "Player enter Coin"}));
}

TEST_F(TriggerTest, AFailingListenerIsLoggedAndTheOthersStillHear) {
    GameObject& coin = Coin({0, 0, 0});
    coin.GetComponent<Testing::ContactJournal>()->onTriggerEnter = [](Collider&) {
        throw std::runtime_error("coin sound missing");
    };
    // A second listener on the same coin; it must still be called after the first has thrown.
    scene.Listen(coin);
    Player();
    scene.Steps(1);
    // The coin's line appears twice, once from each listener, so the first wrote its line before
    // its callback threw.
    EXPECT_EQ(scene.journal,
              (Strings{"Coin enter Player", "Coin enter Player", "Player enter Coin"}));
    // Stops the test if the count is wrong, because the next lines read entry 0.
    ASSERT_EQ(Log::Errors().size(), 1u);
    EXPECT_NE(Log::Errors()[0].find("Coin"), std::string::npos);
    EXPECT_NE(Log::Errors()[0].find("coin sound missing"), std::string::npos);
}

TEST_F(TriggerTest, AListenerThatDeactivatesAnObjectCutsItsReportsShort) {
    GameObject& first = Coin({0, 0, 0}, "First");
    Coin({0, 0, 0.5f}, "Second");
    GameObject& player = Player();
    first.GetComponent<Testing::ContactJournal>()->onTriggerEnter = [&player](Collider&) {
        player.SetActive(false);  // the run ends
    };
    scene.Steps(1);
    // Missing are the player's own line about First and both lines about Second, although all of
    // these overlaps began in the same step.
    EXPECT_EQ(scene.journal, (Strings{"First enter Player"}));
    scene.Steps(2);
    EXPECT_EQ(scene.journal, (Strings{"First enter Player"}));
}

TEST_F(TriggerTest, LayersThatDoNotMeetReportNothingUntilTheyMeetAgain) {
    GameObject& coin = Coin({0, 0, 0});
    coin.SetLayer(9);
    GameObject& player = Player();
    player.SetLayer(8);
    scene.World().SetLayersCollide(9, 8, false);
    scene.Steps(3);
    EXPECT_TRUE(scene.journal.empty());
    // The layers are given in the opposite order here, so the setting must hold for the pair
    // whichever comes first. Nothing has moved either, yet the next step has to report the entry.
    scene.World().SetLayersCollide(8, 9, true);
    scene.Steps(1);
    EXPECT_EQ(scene.journal, (Strings{"Coin enter Player", "Player enter Coin"}));
    scene.journal.clear();
    player.SetLayer(7);
    scene.World().SetLayersCollide(7, 9, false);
    scene.Steps(1);
    // Layers that stop meeting end the touch with exit lines, unlike a deactivation, which ends it
    // silently.
    EXPECT_EQ(scene.journal, (Strings{"Coin exit Player", "Player exit Coin"}));
}

}  // namespace
}  // namespace Halbrook
