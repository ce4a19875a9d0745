/*
 * Checks that a component written out as YAML text can be read back, and that its references come
 * out as object paths. The first test fills a Tuning, wraps its dump in a scene file and loads
 * that into the same scene under another name, then compares the two components field by field.
 * The second compares the dump of a Follower with the exact text expected.
 */
#include "platform/content/component_dump.h"

#include <gtest/gtest.h>

#include "content_test_support.h"

namespace Halbrook {
namespace {

using Testing::Follower;
using Testing::Tuning;

class ComponentDumpTest : public Testing::ContentTest {
  protected:
    // A scene file with one object `name` whose only component is the dumped `entry`.
    std::string FileWith(const std::string& name, const std::string& entry) {
        // The entry's first line follows "      - ", which is eight columns wide, so its further
        // lines need eight spaces to stay in the same map.
        std::string indented;
        for (char c : entry)
            indented += c == '\n' ? std::string("\n        ") : std::string(1, c);
        return Write(name + ".yaml", "objects:\n  - name: " + name + "\n    components:\n      - " +
                                         indented + "\n");
    }
};

TEST_F(ComponentDumpTest, ADumpedComponentLoadsBackWithTheSameFields) {
    Tuning& original = *scene().CreateObject("Original").AddComponent<Tuning>();
    original.speed = 0.1f;
    original.count = -4;
    original.loud = true;
    original.label = "a: b # c";  // text that only survives quoted
    original.size = {1.5f, -2};
    original.offset = {0.3f, 1e-7f, 1e6f};
    original.turn = Quat::Euler(10, 200, 30);
    original.tint = {1.0f, 128.0f / 255.0f, 0.0f, 0.25f};
    original.zones = {0.7f, 0.8f, 0.9f};
    original.steps = {};
    original.lane = Testing::Lane::Middle;
    // Both values differ from the defaults 1 and 2, so a group lost on the way would show.
    original.catchUp = {2.5f, 7};
    original.areas = {{"first", {1, 2}}, {"", {}}};

    loader.LoadObjects(scene(), FileWith("Copy", DumpComponent(original)));

    const Tuning& copy = *scene().Find("Copy")->GetComponent<Tuning>();
    EXPECT_EQ(copy.speed, original.speed);
    EXPECT_EQ(copy.count, original.count);
    EXPECT_EQ(copy.loud, original.loud);
    EXPECT_EQ(copy.label, original.label);
    EXPECT_EQ(copy.size, original.size);
    // Also compared as a bare float, so the tiny 1e-7 is checked whatever the == of Vec3 lets
    // pass.
    EXPECT_EQ(copy.offset.y, original.offset.y);
    EXPECT_EQ(copy.offset, original.offset);
    EXPECT_EQ(copy.turn, original.turn);
    EXPECT_EQ(copy.tint, original.tint);
    EXPECT_EQ(copy.zones, original.zones);
    EXPECT_EQ(copy.steps, original.steps);
    EXPECT_EQ(copy.lane, original.lane);
    EXPECT_EQ(copy.catchUp.speed, original.catchUp.speed);
    EXPECT_EQ(copy.catchUp.steps, original.catchUp.steps);
    ASSERT_EQ(copy.areas.size(), 2u);
    EXPECT_EQ(copy.areas[0].label, "first");
    EXPECT_EQ(copy.areas[0].size, Vec2(1, 2));
    EXPECT_EQ(copy.areas[1].label, "");
}

TEST_F(ComponentDumpTest, ReferencesAreWrittenAsPathsFromTheirRoot) {
    GameObject& player = scene().CreateObject("Player");
    GameObject& eyes = scene().CreateObject("Eyes", &scene().CreateObject("Body", &player));
    Tuning& tuning = *eyes.AddComponent<Tuning>();
    Follower& follower = *player.AddComponent<Follower>();
    follower.target = &eyes;
    follower.tuning = &tuning;
    follower.waypoints = {&player, nullptr};

    // A component reference is written as the path of the object that has it, so target and tuning
    // read alike here. A null entry becomes ~.
    EXPECT_EQ(DumpComponent(follower),
              "type: Follower\ntarget: Player/Body/Eyes\ntuning: Player/Body/Eyes\nwaypoints:\n"
              "  - Player\n  - ~");
}

}  // namespace
}  // namespace Halbrook
