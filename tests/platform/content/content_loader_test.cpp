#include "platform/content/content_loader.h"

#include <gtest/gtest.h>

#include "content_test_support.h"
#include "platform/content/component_dump.h"
#include "platform/content/content_error.h"

namespace Halbrook {
namespace {

using Testing::Follower;
using Testing::Lane;
using Testing::Tuning;

class ContentLoaderTest : public Testing::ContentTest {};

// The order of the roots matters to the reference checks: Player points back to Settings, forward
// to Goal and down into its own tree at Player/Body/Eyes. The group catchUp leaves out steps on
// purpose, to show that the default survives. Eyes and Hidden are inactive, so their Followers
// must get their references without waking.
constexpr const char* kScene = R"(objects:
  - name: Settings
    components:
      - type: Tuning
        speed: 12.5
        count: 3
        loud: yes
        label: Fast lane
        size: [2, 3]
        offset: [1, 2, 3]
        turn: [0, 90, 0]
        tint: "#FF8000"
        zones: [0.1, 0.2, 0.3]
        steps: [1, 2, 3, 4]
        lane: Right
        catchUp:
          speed: 4
        areas:
          - label: start
            size: [1, 1]
          - label: end
  - name: Player
    tag: Player
    layer: 8
    position: [0, 0.5, 0]
    rotation: [0, 90, 0]
    scale: [2, 2, 2]
    components:
      - type: Follower
        target: Goal
        tuning: Settings
        waypoints: [Player/Body/Eyes, Goal, ~]
    children:
      - name: Body
        children:
          - name: Eyes
            active: false
            components:
              - type: Follower
                target: Player
  - name: Goal
    components:
      - type: Follower
        target: Player/Body
  - name: Hidden
    active: false
    components:
      - type: Follower
        target: ~
)";

TEST_F(ContentLoaderTest, BuildsTheFileAsLiveObjectsWithEveryKindOfField) {
    const std::vector<GameObject*> roots = loader.LoadObjects(scene(), Write("scene.yaml", kScene));

    // Stops the test here if the count is wrong, since roots[0] and roots[3] are read below.
    ASSERT_EQ(roots.size(), 4u);
    ASSERT_EQ(scene().RootCount(), 4u);
    EXPECT_EQ(roots[0], scene().Find("Settings"));
    EXPECT_EQ(roots[3], scene().Find("Hidden"));
    // Objects from a scene file are live and must not be listed as templates.
    EXPECT_EQ(scene().FindTemplate("Settings"), nullptr);

    const Tuning& tuning = *roots[0]->GetComponent<Tuning>();
    EXPECT_FALSE(roots[0]->IsTemplate());
    EXPECT_EQ(tuning.speed, 12.5f);
    EXPECT_EQ(tuning.count, 3);
    EXPECT_TRUE(tuning.loud);
    EXPECT_EQ(tuning.label, "Fast lane");
    EXPECT_EQ(tuning.size, Vec2(2, 3));
    EXPECT_EQ(tuning.offset, Vec3(1, 2, 3));
    EXPECT_EQ(tuning.turn, Quat::Euler(0, 90, 0));
    // The hex pairs are divided by 255: 80 is 128, so green is 128/255. With no fourth pair, alpha
    // is 1.
    EXPECT_EQ(tuning.tint, (Color{1.0f, 128.0f / 255.0f, 0.0f, 1.0f}));
    EXPECT_EQ(tuning.zones, (std::array<float, 3>{0.1f, 0.2f, 0.3f}));
    EXPECT_EQ(tuning.steps, (std::vector<float>{1, 2, 3, 4}));
    EXPECT_EQ(tuning.lane, Lane::Right);
    EXPECT_EQ(tuning.catchUp.speed, 4.0f);
    EXPECT_EQ(tuning.catchUp.steps, 2) << "a field the file leaves out keeps its value";
    ASSERT_EQ(tuning.areas.size(), 2u);
    EXPECT_EQ(tuning.areas[0].label, "start");
    EXPECT_EQ(tuning.areas[0].size, Vec2(1, 1));
    EXPECT_EQ(tuning.areas[1].label, "end");

    GameObject& player = *scene().Find("Player");
    GameObject& body = *scene().Find("Player/Body");
    GameObject& eyes = *scene().Find("Player/Body/Eyes");
    EXPECT_EQ(player.Tag(), "Player");
    // Body has no tag in the file, so it gets the default one.
    EXPECT_EQ(body.Tag(), "Untagged");
    EXPECT_EQ(player.Layer(), 8);
    EXPECT_EQ(player.GetTransform().LocalPosition(), Vec3(0, 0.5f, 0));
    EXPECT_EQ(player.GetTransform().LocalRotation(), Quat::Euler(0, 90, 0));
    EXPECT_EQ(player.GetTransform().LocalScale(), Vec3(2, 2, 2));
    EXPECT_TRUE(player.ActiveInHierarchy());
    // The object's own flag is off, while its parents Body and Player stay active.
    EXPECT_FALSE(eyes.ActiveSelf());

    // Forward, backward and in-tree references all lead to the live objects.
    const Follower& follower = *player.GetComponent<Follower>();
    EXPECT_EQ(follower.target, scene().Find("Goal"));
    EXPECT_EQ(follower.tuning, &tuning);
    // The ~ in the file stays in the list as a null entry, so the positions of the others don't
    // shift.
    EXPECT_EQ(follower.waypoints, (std::vector<GameObject*>{&eyes, scene().Find("Goal"), nullptr}));
    EXPECT_EQ(eyes.GetComponent<Follower>()->target, &player);
    EXPECT_EQ(scene().Find("Goal")->GetComponent<Follower>()->target, &body);

    // Awake ran once, with every reference set and every root of the file in the scene.
    EXPECT_EQ(follower.awakeCalls, 1);
    // Equal values mean that target was already resolved when Awake ran, although Goal comes later
    // in the file than Player.
    EXPECT_EQ(follower.targetAtAwake, follower.target);
    EXPECT_EQ(follower.tuningAtAwake, &tuning);
    // Player is the second of four roots. Had it woken as soon as it was built, it would have
    // counted fewer than 4.
    EXPECT_EQ(follower.rootsAtAwake, 4u);
    EXPECT_EQ(eyes.GetComponent<Follower>()->awakeCalls, 0) << "its object is inactive";
    EXPECT_FALSE(scene().Find("Hidden")->ActiveSelf());
    EXPECT_EQ(scene().Find("Hidden")->GetComponent<Follower>()->awakeCalls, 0);
    // A null reference is allowed and is not looked up as a path.
    EXPECT_EQ(scene().Find("Hidden")->GetComponent<Follower>()->target, nullptr);
}

TEST_F(ContentLoaderTest, BuildsATemplateWhosePathsStartAtItsRoot) {
    // A template file holds one object at the top level, with no "objects:" list. Paths start
    // below that root, so "." is Coin itself and Mesh/Glow needs no leading Coin/. The Follower on
    // Mesh uses the same starting point: its path is Mesh/Glow, not Glow.
    const std::string file = Write("coin.yaml", R"(name: Coin
components:
  - type: Follower
    target: .
    waypoints: [Mesh, Mesh/Glow]
children:
  - name: Mesh
    position: [0, 1, 0]
    components:
      - type: Follower
        tuning: Mesh/Glow
    children:
      - name: Glow
        components:
          - type: Tuning
            speed: 3
)");
    GameObject& coin = loader.LoadTemplate(scene(), file);

    EXPECT_TRUE(coin.IsTemplate());
    EXPECT_EQ(scene().FindTemplate("Coin"), &coin);
    // The template lives apart from the scene's roots, so loading one adds nothing to the count.
    EXPECT_EQ(scene().RootCount(), 0u);
    GameObject& mesh = *coin.FindChild("Mesh");
    GameObject& glow = *coin.FindChild("Mesh/Glow");
    const Follower& follower = *coin.GetComponent<Follower>();
    EXPECT_EQ(follower.target, &coin);
    EXPECT_EQ(follower.waypoints, (std::vector<GameObject*>{&mesh, &glow}));
    EXPECT_EQ(follower.awakeCalls, 0) << "templates are dormant";
    EXPECT_EQ(mesh.GetComponent<Follower>()->tuning, glow.GetComponent<Tuning>());
    EXPECT_EQ(mesh.GetTransform().LocalPosition(), Vec3(0, 1, 0));

    GameObject& copy = scene().Instantiate(coin);
    const Follower& copied = *copy.FindChild("Mesh")->GetComponent<Follower>();
    // The copy's reference must lead to the copy's own Glow, not to the template's, and must
    // already do so when the copy wakes.
    EXPECT_EQ(copied.tuningAtAwake, copy.FindChild("Mesh/Glow")->GetComponent<Tuning>());
    // A reference to the template's root is likewise turned into one to the copy's root.
    EXPECT_EQ(copy.GetComponent<Follower>()->target, &copy);
}

// Everything the loader sets on a tree, one line per object and one block per component.
std::string Describe(const GameObject& object, const std::string& indent = "") {
    const Transform& transform = object.GetTransform();
    const Vec3 position = transform.LocalPosition();
    const Vec3 euler = transform.LocalRotation().EulerAngles();
    const Vec3 scale = transform.LocalScale();
    std::string text = indent + object.Name() + " tag=" + object.Tag() +
                       " layer=" + std::to_string(object.Layer()) +
                       (object.ActiveSelf() ? " active" : " inactive") + " at " +
                       std::to_string(position.x) + "," + std::to_string(position.y) + "," +
                       std::to_string(position.z) + " turned " + std::to_string(euler.y) +
                       " scaled " + std::to_string(scale.x) + "\n";
    for (const auto& component : object.Components())
        text += DumpComponent(*component) + "\n";
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        text += Describe(object.Child(i), indent + "  ");
    return text;
}

// A row of three posts, with a component referring across the row; `posts` are the row's children.
std::string RowOfPosts(const std::string& posts) {
    return R"(name: Row
components:
  - type: Follower
    waypoints: [Track/Post1, Track/Post3/Cap2]
children:
  - name: Track
    children:
)" + posts +
           "      - name: Rail\n";
}

// What every post has but its name and place.
constexpr const char* kPostBody = R"(        tag: Obstacle
        rotation: [0, 30, 0]
        scale: [0.5, 2, 0.5]
        components:
          - type: Tuning
            speed: 3
          - type: Follower
            target: .
            tuning: Track/Post2
        children:
)";

std::string WrittenOutPost(const std::string& name, const std::string& position) {
    return "      - name: " + name + "\n        position: " + position + "\n" + kPostBody +
           R"(          - name: Cap1
            active: false
          - name: Cap2
            position: [0, 0.25, 0]
            active: false
)";
}

TEST_F(ContentLoaderTest, ARepeatedChildBuildsTheCopiesItStandsFor) {
    const std::string repeated = Write("repeated.yaml", RowOfPosts(std::string(R"(      - name: Post
        repeat: {count: 3, step: [2, 0, 0.5]}
        position: [-2, 0.5, 1]
)") + kPostBody + R"(          - name: Cap
            repeat:
              count: 2
              step: [0, 0.25, 0]
            active: false
)"));
    const std::string written =
        Write("written.yaml", RowOfPosts(WrittenOutPost("Post1", "[-2, 0.5, 1]") +
                                         WrittenOutPost("Post2", "[0, 0.5, 1.5]") +
                                         WrittenOutPost("Post3", "[2, 0.5, 2]")));
    GameObject& row = loader.LoadTemplate(scene(), repeated);
    const std::string expected = Describe(loader.LoadTemplate(scene(), written));
    EXPECT_EQ(Describe(row), expected);

    // Each copy is an object of its own: its own components, its own place in references.
    GameObject& track = *row.FindChild("Track");
    ASSERT_EQ(track.ChildCount(), 4u);
    EXPECT_EQ(track.Child(3).Name(), "Rail");
    const Tuning* tunings[] = {track.Child(0).GetComponent<Tuning>(),
                               track.Child(1).GetComponent<Tuning>(),
                               track.Child(2).GetComponent<Tuning>()};
    EXPECT_NE(tunings[0], tunings[1]);
    EXPECT_NE(tunings[1], tunings[2]);
    EXPECT_EQ(track.Child(0).GetComponent<Follower>()->tuning, tunings[1]);
    EXPECT_EQ(row.GetComponent<Follower>()->waypoints,
              (std::vector<GameObject*>{&track.Child(0), row.FindChild("Track/Post3/Cap2")}));

    GameObject& copy = scene().Instantiate(row);
    EXPECT_EQ(copy.GetComponent<Follower>()->waypoints[1], copy.FindChild("Track/Post3/Cap2"));
}

// The text goes into the file exactly as written, so a hex colour has to bring its own quotes.
struct ColorCase {
    const char* text;
    Color expected;
};

class ContentColorTest : public Testing::ContentTest,
                         public ::testing::WithParamInterface<ColorCase> {};

TEST_P(ContentColorTest, ReadsEachWayOfWritingAColour) {
    // The raw string ends right after "tint: ", and the case's text completes that line.
    const std::string file = Write("colour.yaml", std::string(R"(objects:
  - name: Swatch
    components:
      - type: Tuning
        tint: )") + GetParam().text + "\n");
    loader.LoadObjects(scene(), file);
    EXPECT_EQ(scene().Find("Swatch")->GetComponent<Tuning>()->tint, GetParam().expected);
}

// Covers six and eight hex digits, and lists of three and four numbers. Alpha comes last in both
// forms and is 1 when left out: #0000ff80 gives blue 1 and alpha 128/255. Lower-case digits are
// read too.
INSTANTIATE_TEST_SUITE_P(
    Forms, ContentColorTest,
    ::testing::Values(ColorCase{"\"#FF8000\"", {1.0f, 128.0f / 255.0f, 0.0f, 1.0f}},
                      ColorCase{"\"#0000ff80\"", {0.0f, 0.0f, 1.0f, 128.0f / 255.0f}},
                      ColorCase{"[0.5, 0.25, 1]", {0.5f, 0.25f, 1.0f, 1.0f}},
                      ColorCase{"[0, 0, 0, 0.5]", {0.0f, 0.0f, 0.0f, 0.5f}}));

// One file that must be refused. The line counts from 1, and the problem is a part of the message,
// not the whole of it. The label becomes the test's name.
struct ErrorCase {
    const char* label;
    bool asTemplate;
    std::string text;
    int line;
    const char* problem;
};

class ContentErrorTest : public Testing::ContentTest,
                         public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ContentErrorTest, RefusesTheFileNamingFileAndLineAndLeavesTheSceneAsItWas) {
    const ErrorCase& error = GetParam();
    // Stands for what was in the scene before the load; the checks at the end expect it to be the
    // one root left.
    GameObject& existing = scene().CreateObject("Existing");
    const std::string file = Write("broken.yaml", error.text);
    try {
        if (error.asTemplate) {
            loader.LoadTemplate(scene(), file);
        } else {
            loader.LoadObjects(scene(), file);
        }
        // Reached only if the load did not throw. An exception of another type is not caught below
        // and fails the test as well.
        FAIL() << "the file loaded";
    } catch (const ContentError& thrown) {
        const std::string message = thrown.what();
        EXPECT_EQ(thrown.Line(), error.line) << message;
        // Searching backwards from position 0 can match only at the start, so this demands that
        // the message begin with the path and line, such as "<path>/broken.yaml:6: ".
        EXPECT_EQ(message.rfind(file + ":" + std::to_string(error.line) + ": ", 0), 0u) << message;
        EXPECT_NE(message.find(error.problem), std::string::npos) << message;
    }
    // Several cases fail late, after a valid object A or a valid component has been read, so these
    // checks show that a half-built result is dropped. The templates are looked up by both names
    // that the cases use, A and Coin.
    ASSERT_EQ(scene().RootCount(), 1u);
    EXPECT_EQ(&scene().Root(0), &existing);
    EXPECT_EQ(scene().FindComponent<Tuning>(), nullptr);
    EXPECT_EQ(scene().FindComponent<Follower>(), nullptr);
    EXPECT_EQ(scene().FindTemplate("A"), nullptr);
    EXPECT_EQ(scene().FindTemplate("Coin"), nullptr);
}

// GoogleTest accepts only letters, digits and underscores in these names, and no two may be equal,
// so the labels are single words without spaces.
std::string ErrorCaseName(const ::testing::TestParamInfo<ErrorCase>& info) {
    return info.param.label;
}

// An object A with one component of `type` (lines 1 to 4), then `rest`.
std::string ObjectWith(const char* type, const char* rest) {
    return std::string("objects:\n  - name: A\n    components:\n      - type: ") + type + "\n" +
           rest;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ContentErrorTest,
    ::testing::Values(
        ErrorCase{"UnknownField", false,
                  ObjectWith("Tuning", "        speed: 1\n        catchUpSped: 3\n"), 6,
                  "field 'catchUpSped' is not a field of Tuning"},
        ErrorCase{"UnknownFieldInAGroup", false,
                  ObjectWith("Tuning", "        catchUp:\n          spede: 3\n"), 6,
                  "field 'catchUp.spede' is not a field of Tuning"},
        ErrorCase{"UnknownFieldInAListItem", false,
                  ObjectWith("Tuning",
                             "        areas:\n          - label: a\n            sise: [1, 1]\n"),
                  7, "field 'areas[0].sise' is not a field of Tuning"},
        ErrorCase{"FieldWrittenTwice", false,
                  ObjectWith("Tuning", "        speed: 1\n        speed: 2\n"), 6,
                  "field 'speed' of Tuning is written twice"},
        ErrorCase{"TextForANumber", false, ObjectWith("Tuning", "        speed: fast\n"), 5,
                  "field 'speed' of Tuning must be a number, not 'fast'"},
        ErrorCase{"FractionForAWholeNumber", false, ObjectWith("Tuning", "        count: 1.5\n"), 5,
                  "field 'count' of Tuning must be a whole number"},
        ErrorCase{"ShortVector", false, ObjectWith("Tuning", "        offset: [1, 2]\n"), 5,
                  "field 'offset' of Tuning must be [x, y, z], but it has 2 numbers"},
        ErrorCase{"FixedListOfTheWrongSize", false, ObjectWith("Tuning", "        zones: [1, 2]\n"),
                  5, "field 'zones' of Tuning must be a list of 3 numbers"},
        ErrorCase{"UnknownEnumName", false, ObjectWith("Tuning", "        lane: Up\n"), 5,
                  "field 'lane' of Tuning must be one of Left, Middle, Right, not 'Up'"},
        ErrorCase{"UnquotedHexColour", false, ObjectWith("Tuning", "        tint: #FF0000\n"), 5,
                  "quote a hex colour"},
        ErrorCase{"ColourChannelAboveOne", false,
                  ObjectWith("Tuning", "        tint: [255, 0, 0]\n"), 5,
                  "field 'tint' of Tuning has a channel outside 0 to 1"},
        ErrorCase{"ScalarForAGroup", false, ObjectWith("Tuning", "        catchUp: 3\n"), 5,
                  "field 'catchUp' of Tuning must be a map of fields, not '3'"},
        ErrorCase{"UnknownComponentType", false,
                  "objects:\n  - name: A\n    components:\n      - type: Tunning\n", 4,
                  "unknown component type 'Tunning'"},
        ErrorCase{"UnknownObjectKey", false, "objects:\n  - name: A\n    postion: [0, 0, 0]\n", 3,
                  "field 'postion' is not a field of game object 'A'"},
        ErrorCase{"ObjectWithoutAName", false, "objects:\n  - name: A\n  - tag: Player\n", 3,
                  "a game object needs a name"},
        ErrorCase{"LayerOutOfRange", false, "objects:\n  - name: A\n    layer: 40\n", 3,
                  "layer 40 of game object 'A' is outside 0 to 31"},
        ErrorCase{"UnknownTopLevelKey", false, "object:\n  - name: A\n", 1,
                  "field 'object' is not a field of a scene file"},
        ErrorCase{"MissingReferencedObject", false,
                  ObjectWith("Follower", "        target: A/Bodee\n"), 5,
                  "field 'target' of Follower refers to 'A/Bodee', but there is no such object"},
        ErrorCase{
            "MissingObjectInAReferenceList", false,
            ObjectWith("Follower", "        waypoints:\n          - A\n          - Nowhere\n"), 7,
            "field 'waypoints[1]' of Follower refers to 'Nowhere'"},
        ErrorCase{"ReferencedObjectWithoutTheType", false,
                  ObjectWith("Follower", "        tuning: A\n"), 5,
                  "field 'tuning' of Follower refers to 'A', which has no component of the "
                  "field's type (it has: Follower)"},
        ErrorCase{"AmbiguousPath", false,
                  ObjectWith("Follower",
                             "        target: A/B\n    children:\n      - name: B\n"
                             "      - name: B\n"),
                  5, "more than one object there is named 'B'"},
        ErrorCase{"ScenePathInATemplate", true,
                  "name: Coin\ncomponents:\n  - type: Follower\n    target: Coin/Mesh\n"
                  "children:\n  - name: Mesh\n",
                  4, "refers to 'Coin/Mesh', but there is no such object"},
        ErrorCase{"RepeatOfARootObject", false,
                  "objects:\n  - name: A\n    repeat: {count: 2, step: [1, 0, 0]}\n", 3,
                  "game object 'A' is a root object of the file: only a child can repeat"},
        ErrorCase{"RepeatOfATemplateRoot", true,
                  "name: Coin\nrepeat: {count: 2, step: [1, 0, 0]}\n", 2,
                  "game object 'Coin' is a root object of the file: only a child can repeat"},
        ErrorCase{"RepeatWithoutACount", false,
                  "objects:\n  - name: A\n    children:\n      - name: Post\n"
                  "        repeat: {step: [1, 0, 0]}\n",
                  5, "the repeat of game object 'Post' needs a count of 1 to 1000"},
        ErrorCase{"RepeatCountOfZero", false,
                  "objects:\n  - name: A\n    children:\n      - name: Post\n"
                  "        repeat:\n          count: 0\n          step: [1, 0, 0]\n",
                  6, "the repeat of game object 'Post' needs a count of 1 to 1000"},
        ErrorCase{"RepeatCountTooLarge", false,
                  "objects:\n  - name: A\n    children:\n      - name: Post\n"
                  "        repeat: {count: 1001, step: [1, 0, 0]}\n",
                  5, "needs a count of 1 to 1000"},
        ErrorCase{"RepeatsThatMultiplyBeyondAScene", false,
                  "objects:\n  - name: A\n    children:\n      - name: Row\n"
                  "        repeat: {count: 1000, step: [1, 0, 0]}\n        children:\n"
                  "          - name: Post\n            repeat: {count: 1000, step: [0, 1, 0]}\n",
                  8, "the repeats of the file make more than 10000 objects"},
        ErrorCase{"RepeatCountNotWhole", false,
                  "objects:\n  - name: A\n    children:\n      - name: Post\n"
                  "        repeat: {count: 2.5, step: [1, 0, 0]}\n",
                  5, "field 'count' of the repeat of game object 'Post' must be a whole number"},
        ErrorCase{"RepeatWithoutAStep", false,
                  "objects:\n  - name: A\n    children:\n      - name: Post\n"
                  "        repeat: {count: 3}\n",
                  5, "the repeat of game object 'Post' needs a step, [x, y, z]"},
        ErrorCase{"RepeatStepOfTwoNumbers", false,
                  "objects:\n  - name: A\n    children:\n      - name: Post\n"
                  "        repeat: {count: 3, step: [1, 0]}\n",
                  5, "field 'step' of the repeat of game object 'Post' must be [x, y, z]"},
        ErrorCase{"RepeatWithAnUnknownKey", false,
                  "objects:\n  - name: A\n    children:\n      - name: Post\n"
                  "        repeat:\n          count: 3\n          step: [1, 0, 0]\n"
                  "          spacing: 2\n",
                  8, "field 'spacing' is not a field of the repeat of game object 'Post'"},
        ErrorCase{"RepeatNotAMap", false,
                  "objects:\n  - name: A\n    children:\n      - name: Post\n"
                  "        repeat: 3\n",
                  5, "the repeat of game object 'Post' must be a map of count and step"},
        ErrorCase{"FaultInsideARepeatedChild", false,
                  "objects:\n  - name: A\n    children:\n      - name: Post\n"
                  "        repeat: {count: 3, step: [1, 0, 0]}\n        components:\n"
                  "          - type: Tuning\n            sped: 1\n",
                  8, "field 'sped' is not a field of Tuning"},
        ErrorCase{"SyntaxError", false, "objects:\n  - name: A\n    tag: [Player\n", 4,
                  "YAML syntax error"}),
    ErrorCaseName);

TEST_F(ContentLoaderTest, AValueTheGameRefusesIsReportedAtTheLineOfItsRoot) {
    const std::string file =
        Write("refused.yaml", "objects:\n  - name: A\n  - name: B\n    tag: Player\n");
    try {
        loader.LoadObjects(scene(), file, [](GameObject& root) {
            if (root.Name() == "B") throw std::invalid_argument("speed 99 is too fast");
        });
        FAIL() << "the file loaded";
    } catch (const ContentError& error) {
        EXPECT_EQ(std::string(error.what()), file + ":3: game object 'B': speed 99 is too fast");
    }
}

TEST_F(ContentLoaderTest, AFileThatCannotBeOpenedIsNamed) {
    // Takes a path in the test's folder but writes nothing there.
    const std::string file = folder.File("missing.yaml");
    try {
        loader.LoadObjects(scene(), file);
        FAIL() << "a missing file loaded";
    } catch (const ContentError& error) {
        // With no text read there is no line to name, so the message goes straight from the path
        // to the problem.
        EXPECT_EQ(std::string(error.what()), file + ": cannot open the file");
    }
}

}  // namespace
}  // namespace Halbrook
