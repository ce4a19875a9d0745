/*
 * Checks how a trigger zone keeps its list of the bodies inside and reports the player coming and
 * going. ZoneProbe exposes the list and records the two player callbacks as text, so a test can
 * compare both what is tracked and the order of calls. Bodies are placed or moved first, and a
 * frame is then stepped for the zone to notice.
 */
#include "obstacles/local_updater.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "obstacle_world.h"

namespace Halbrook {
namespace {

using Strings = std::vector<std::string>;

// A zone that shows what it tracks and what it was told about the player.
class ZoneProbe : public ComponentOf<ZoneProbe, LocalUpdater<RigidBody>> {
  public:
    static constexpr const char* kTypeName = "ZoneProbe";
    using LocalUpdater<RigidBody>::currentlyContained;
    Strings playerCalls;

  protected:
    void PlayerEnters(GameObject& player) override {
        playerCalls.push_back("enters " + player.Name());
    }
    void PlayerExits(GameObject& player) override {
        playerCalls.push_back("exits " + player.Name());
    }
};

class LocalUpdaterTest : public Testing::ObstacleWorld {
  protected:
    LocalUpdaterTest() : zoneObject(Object("Zone", {})) {
        TriggerBox(zoneObject, {4, 2, 4});
        zone = zoneObject.AddComponent<ZoneProbe>();
    }

    // Returns a copy, so a result kept by a test does not follow later changes.
    std::vector<RigidBody*> Tracked() const { return zone->currentlyContained; }

    GameObject& zoneObject;
    ZoneProbe* zone = nullptr;
};

struct TagCase {
    const char* tag;
    bool tracked;
    Strings playerCalls;
};

class LocalUpdaterTagTest : public LocalUpdaterTest,
                            public ::testing::WithParamInterface<TagCase> {};

TEST_P(LocalUpdaterTagTest, TracksOnlyThePlayerAndPhysicsDecorations) {
    const TagCase& c = GetParam();
    RigidBody& body = Ball("Ball", c.tag, {0, 0, 0});
    Frames(1);
    EXPECT_EQ(Tracked(), c.tracked ? std::vector<RigidBody*>{&body} : std::vector<RigidBody*>{});

    // The zone reaches 2 m from its centre, so x = 10 is well outside.
    body.GetGameObject().GetTransform().SetPosition({10, 0, 0});
    Frames(1);
    EXPECT_TRUE(Tracked().empty());
    EXPECT_EQ(zone->playerCalls, c.playerCalls);
}

INSTANTIATE_TEST_SUITE_P(Tags, LocalUpdaterTagTest,
                         ::testing::Values(TagCase{"Player", true, {"enters Ball", "exits Ball"}},
                                           TagCase{"PhysicsDecoration", true, {}},
                                           TagCase{"Obstacle", false, {}},
                                           TagCase{"Wall", false, {}},
                                           TagCase{"Untagged", false, {}}),
                         [](const auto& info) { return std::string(info.param.tag); });

// The player comes in last and stays last, so the order depends on entry and not on the tag.
TEST_F(LocalUpdaterTest, KeepsBodiesInOrderOfEntry) {
    RigidBody& first = Ball("First", "PhysicsDecoration", {0, 0, 0});
    Frames(1);
    RigidBody& second = Ball("Second", "Player", {1, 0, 0});
    Frames(1);
    EXPECT_EQ(Tracked(), (std::vector<RigidBody*>{&first, &second}));
}

TEST_F(LocalUpdaterTest, ABodyWithTwoCollidersIsTrackedOnceAndLeavesWithEitherOfThem) {
    RigidBody& body = Ball("Player", "Player", {0, 0, 0});
    body.GetGameObject().GetComponent<SphereCollider>()->center = {-0.75f, 0, 0};
    auto* second = body.GetGameObject().AddComponent<SphereCollider>();
    second->radius = 0.25f;
    second->center = {0.75f, 0, 0};
    Frames(1);
    EXPECT_EQ(Tracked(), std::vector<RigidBody*>{&body});

    // The second collider is out, the first still inside.
    body.GetGameObject().GetTransform().SetPosition({2.5f, 0, 0});
    Frames(1);
    EXPECT_TRUE(Tracked().empty());
    EXPECT_EQ(zone->playerCalls, (Strings{"enters Player", "enters Player", "exits Player"}));
}

// The callbacks take the game object and so work without a rigid body; the list holds rigid bodies
// and has nothing to add.
TEST_F(LocalUpdaterTest, APlayerWithoutABodyIsReportedButNotTracked) {
    GameObject& player = Object("Player", {0, 0, 0});
    player.SetTag("Player");
    player.AddComponent<SphereCollider>()->radius = 0.25f;
    Frames(1);
    player.GetTransform().SetPosition({10, 0, 0});
    Frames(1);
    EXPECT_TRUE(Tracked().empty());
    EXPECT_EQ(zone->playerCalls, (Strings{"enters Player", "exits Player"}));
}

TEST_F(LocalUpdaterTest, DisablingTheZoneReleasesThePlayerAndEmptiesTheList) {
    Ball("Prop", "PhysicsDecoration", {-1, 0, 0});
    Ball("Player", "Player", {1, 0, 0});
    Frames(1);
    ASSERT_EQ(Tracked().size(), 2u);

    // No frame is stepped after this, so the exit call and the emptied list must come from the
    // disabling itself. The prop is dropped without a call, as only the player is reported.
    zoneObject.SetActive(false);
    EXPECT_TRUE(Tracked().empty());
    EXPECT_EQ(zone->playerCalls, (Strings{"enters Player", "exits Player"}));
}

// The zone is copied while it holds the player. The copy must not take over that list, or it would
// track a body that never entered it; no frame runs before the check, so only the copying is
// tested.
TEST_F(LocalUpdaterTest, ACopyStartsWithNothingInside) {
    Ball("Player", "Player", {0, 0, 0});
    Frames(1);
    ASSERT_EQ(Tracked().size(), 1u);
    GameObject& copy = scene().Instantiate(zoneObject);
    copy.GetTransform().SetPosition({50, 0, 0});
    EXPECT_TRUE(copy.GetComponent<ZoneProbe>()->currentlyContained.empty());
}

}  // namespace
}  // namespace Halbrook
