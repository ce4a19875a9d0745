// The frame walks visit only the components that override their callback and are active, and
// keep the callback order of component.h while callbacks change the scene under them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "scene_test_support.h"

namespace Halbrook {
namespace {

using Testing::JournalComponent;

// Overrides no frame callback, so no walk ever holds it. The label tells instances apart in the
// type-list tests, and its default value lets Make build one without arguments.
class Plain : public ComponentOf<Plain> {
  public:
    static constexpr const char* kTypeName = "Plain";
    explicit Plain(std::string name = "") : label(std::move(name)) {}
    std::string label;
};

// Overrides Update alone, and still counts in the Start walk until its first frame has run.
class Counter : public ComponentOf<Counter> {
  public:
    static constexpr const char* kTypeName = "Counter";
    void Update() override { ++updates; }
    int updates = 0;
};

class FixedOnly : public ComponentOf<FixedOnly> {
  public:
    static constexpr const char* kTypeName = "FixedOnly";
    void FixedUpdate() override {}
};

// Like Widget: an abstract base that is not a ComponentOf, here with an Update of its own.
class PanelBase : public Component {
  public:
    void Update() override {}
};
// Overrides nothing itself. PanelBase is passed to ComponentOf as the base, so the inherited
// Update must still show in the mask although PanelBase has no ComponentOf of its own.
class Panel : public ComponentOf<Panel, PanelBase> {
  public:
    static constexpr const char* kTypeName = "Panel";
};

// Combines a Start of its own with the Update of a base that is itself a ComponentOf, so the
// expected mask is the union of both.
class StartingCounter : public ComponentOf<StartingCounter, Counter> {
  public:
    static constexpr const char* kTypeName = "StartingCounter";
    void Start() override {}
};

// Derived without a ComponentOf of its own: its base cannot know what it overrides.
class CounterWithFixedSteps : public Counter {
  public:
    void FixedUpdate() override { ++fixedSteps; }
    int fixedSteps = 0;
};

// One class and the callback mask it should report. The component is built by a factory because
// unique_ptr cannot be copied, while googletest parameters are.
struct CallbackCase {
    const char* name;
    std::function<std::unique_ptr<Component>()> make;
    unsigned expected;
};

// googletest finds this overload by argument-dependent lookup and uses it to print the parameter;
// otherwise it would fall back to dumping the struct's bytes.
void PrintTo(const CallbackCase& test, std::ostream* out) {
    *out << test.name;
}

class FrameCallbacksTest : public ::testing::TestWithParam<CallbackCase> {};

TEST_P(FrameCallbacksTest, NameWhatTheClassOverrides) {
    // The component is asked through the base class and without belonging to a GameObject, so the
    // answer can depend on its class alone.
    EXPECT_EQ(GetParam().make()->FrameCallbacks(), GetParam().expected);
}

// Returns a factory for T, which must be default-constructible. The unique_ptr<T> made by the
// lambda converts to unique_ptr<Component> when std::function returns it.
template <class T>
std::function<std::unique_ptr<Component>()> Make() {
    return [] { return std::make_unique<T>(); };
}

// CounterWithFixedSteps overrides two callbacks but is expected to report all of them. The mask
// worked out for Counter names Update only and would miss the added FixedUpdate, so a class
// without its own ComponentOf has to be taken as overriding everything.
INSTANTIATE_TEST_SUITE_P(
    Classes, FrameCallbacksTest,
    ::testing::Values(CallbackCase{"None", Make<Plain>(), 0u},
                      CallbackCase{"UpdateOnly", Make<Counter>(), kUpdateCallback},
                      CallbackCase{"FixedUpdateOnly", Make<FixedOnly>(), kFixedUpdateCallback},
                      CallbackCase{"FromAnIntermediateBase", Make<Panel>(), kUpdateCallback},
                      CallbackCase{"OwnAndFromAComponentBase", Make<StartingCounter>(),
                                   kStartCallback | kUpdateCallback},
                      CallbackCase{"DerivedWithoutComponentOf", Make<CounterWithFixedSteps>(),
                                   kAllFrameCallbacks},
                      CallbackCase{"Button", Make<Button>(), kStartCallback | kUpdateCallback},
                      CallbackCase{"Text", Make<Text>(), 0u},
                      CallbackCase{"ParticleSystem", Make<ParticleSystem>(), kUpdateCallback},
                      CallbackCase{"Camera", Make<Camera>(), 0u}),
    [](const ::testing::TestParamInfo<CallbackCase>& info) { return info.param.name; });

// Runs an engine with two empty scenes, of which scene 0 is loaded; scene 1 is there for the test
// that carries an object across a load. The journal is declared before the engine because members
// are destroyed in reverse order: components hold a pointer to it and may still write while the
// engine goes down.
class SceneWalkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The log is reached through static functions, so entries of an earlier test in the same
        // process would otherwise remain.
        Log::Clear();
        engine.RegisterScene(0, [](Scene&) {});
        engine.RegisterScene(1, [](Scene&) {});
        engine.LoadScene(0);
    }
    // Asks the engine on each call instead of keeping a reference, since LoadScene changes which
    // scene is active.
    Scene& scene() { return *engine.ActiveScene(); }
    JournalComponent& Add(GameObject& object, std::string label) {
        return *object.AddComponent<JournalComponent>(&journal, std::move(label));
    }
    // The lengths of the Start, FixedUpdate and Update walks.
    std::vector<std::size_t> WalkLengths() {
        return {scene().WalkLength(kStartCallback), scene().WalkLength(kFixedUpdateCallback),
                scene().WalkLength(kUpdateCallback)};
    }
    // This frame's Start and Update calls, in order.
    std::vector<std::string> FrameCalls(float seconds = 0.01f) {
        // Clearing first drops what building or changing the scene wrote, such as Awake, OnEnable
        // and OnDisable, so only this frame's entries are filtered.
        journal.clear();
        engine.Frame(seconds);
        std::vector<std::string> calls;
        for (const std::string& entry : journal) {
            // The dot belongs to the suffix: without it "x.FixedUpdate" would pass as an Update.
            if (entry.ends_with(".Start") || entry.ends_with(".Update")) calls.push_back(entry);
        }
        return calls;
    }

    std::vector<std::string> journal;
    Engine engine{EngineServices{}};
};

TEST_F(SceneWalkTest, OnlyComponentsThatOverrideACallbackAreWalked) {
    std::vector<Counter*> counters;
    for (int i = 0; i < 20; ++i) {
        GameObject& object = scene().CreateObject("Object" + std::to_string(i));
        object.AddComponent<Plain>();
        object.AddComponent<Camera>();
        // Picks i = 0, 7 and 14, so three of the twenty objects get a Counter. Plain and Camera
        // have an empty mask and must add nothing to any walk.
        if (i % 7 == 0) counters.push_back(object.AddComponent<Counter>());
    }
    auto* fixed = scene().CreateObject("Fixed").AddComponent<CounterWithFixedSteps>();
    // The four are the three Counters and the CounterWithFixedSteps. They wait in the Start walk
    // although none overrides Start, and they join the other walks only after their first frame.
    EXPECT_EQ(WalkLengths(), (std::vector<std::size_t>{4, 0, 0})) << "waiting for a first frame";
    for (int frame = 0; frame < 5; ++frame)
        engine.Frame(0.02f);
    // Only the CounterWithFixedSteps is in the FixedUpdate walk; the Update walk holds it and the
    // three Counters.
    EXPECT_EQ(WalkLengths(), (std::vector<std::size_t>{0, 1, 4}));
    for (const Counter* counter : counters)
        EXPECT_EQ(counter->updates, 5);
    EXPECT_EQ(fixed->updates, 5);
    // Each 0.02 second frame gives exactly one fixed step, hence five steps in five frames.
    EXPECT_EQ(fixed->fixedSteps, 5);
}

// One scene changed step by step; after each step the walks hold exactly what they should.
TEST_F(SceneWalkTest, TheWalksFollowEveryChangeOfState) {
    GameObject& parent = scene().CreateObject("Parent");
    JournalComponent& own = Add(parent, "parent");
    Add(scene().CreateObject("Child", &parent), "child");
    parent.AddComponent<Plain>();
    // The template's component must not be counted: the first step expects 2, for parent and
    // child, not 3.
    GameObject& prefab = scene().CreateTemplate("Prefab");
    Add(prefab, "prefab");
    GameObject* survivor = nullptr;
    struct Step {
        const char* what;
        std::function<void()> apply;
        std::vector<std::size_t> lengths;  // Start, FixedUpdate, Update
    };
    // The steps build on each other, so their order matters. Activating the parent after its
    // component was disabled brings back only the child, giving 1. Cloning the live tree adds two
    // components waiting to start, and the template's clone a third, while the two originals stay
    // in the other walks. After the next frame all five are there; destroying the original tree
    // leaves three, and the scene change leaves only the survivor.
    const std::vector<Step> steps = {
        {"before the first frame", [] {}, {2, 0, 0}},
        {"after it", [&] { engine.Frame(0.02f); }, {0, 2, 2}},
        {"component disabled", [&] { own.SetEnabled(false); }, {0, 1, 1}},
        {"enabled again", [&] { own.SetEnabled(true); }, {0, 2, 2}},
        {"parent deactivated", [&] { parent.SetActive(false); }, {0, 0, 0}},
        {"disabled while inactive", [&] { own.SetEnabled(false); }, {0, 0, 0}},
        {"parent activated", [&] { parent.SetActive(true); }, {0, 1, 1}},
        {"enabled again on it", [&] { own.SetEnabled(true); }, {0, 2, 2}},
        {"live tree cloned", [&] { scene().Instantiate(parent); }, {2, 2, 2}},
        {"template cloned", [&] { survivor = &scene().Instantiate(prefab); }, {3, 2, 2}},
        {"the clones' first frame", [&] { engine.Frame(0.02f); }, {0, 5, 5}},
        {"original destroyed",
         [&] {
             // Destroy takes effect at the end of a frame, and this step runs none, so the flush
             // is needed before the lengths are read.
             scene().Destroy(parent);
             scene().FlushDestroyed();
         },
         {0, 3, 3}},
        {"survivor moved to a new scene",
         [&] {
             // The survivor has to be marked before the load, which drops the other objects along
             // with the old scene.
             engine.DontDestroyOnLoad(*survivor);
             engine.LoadScene(1);
         },
         {0, 1, 1}},
        {"survivor deactivated there", [&] { survivor->SetActive(false); }, {0, 0, 0}},
    };
    for (const Step& step : steps) {
        step.apply();
        EXPECT_EQ(WalkLengths(), step.lengths) << step.what;
    }
    // The survivor already had its Start in the first scene, so activating it again in the second
    // must bring an Update and no further Start.
    survivor->SetActive(true);
    EXPECT_EQ(FrameCalls(), (std::vector<std::string>{"prefab.Update"}));
}

TEST_F(SceneWalkTest, UpdatesKeepCreationOrderAfterDisablingAndEnablingAgain) {
    JournalComponent& a = Add(scene().CreateObject("A"), "a");
    JournalComponent& b = Add(scene().CreateObject("B"), "b");
    GameObject& c = scene().CreateObject("C");
    Add(c, "c");
    engine.Frame(0.01f);
    // Components leave in the order b, c, a and return in the order c, b, a. A walk that appended
    // those returning would call c first; the expected order is that of creation.
    b.SetEnabled(false);
    c.SetActive(false);
    a.SetEnabled(false);
    c.SetActive(true);
    b.SetEnabled(true);
    a.SetEnabled(true);
    EXPECT_EQ(FrameCalls(), (std::vector<std::string>{"a.Update", "b.Update", "c.Update"}));
}

// Two started components, "first" and "later" (made after it), and "sleeper", on an object
// inactive since it was made. One of the first two changes the scene in its Update.
struct MidWalk {
    JournalComponent* first;
    JournalComponent* later;
    GameObject* laterObject;
    JournalComponent* sleeper;
    GameObject* sleeperObject;
    Scene* scene;
    std::vector<std::string>* journal;
};

// One change made in the middle of an Update walk, with the Start and Update calls expected in
// that frame and in the one after it.
struct MidWalkCase {
    const char* name;
    std::function<void(MidWalk&)> before;  // before the frame
    bool laterActs;                        // otherwise the first one does
    std::function<void(MidWalk&)> action;  // once, in the actor's Update
    std::vector<std::string> thisFrame;
    std::vector<std::string> nextFrame;
};

void PrintTo(const MidWalkCase& test, std::ostream* out) {
    *out << test.name;
}

class MidWalkTest : public SceneWalkTest, public ::testing::WithParamInterface<MidWalkCase> {};

TEST_P(MidWalkTest, TheWalkReChecksEachComponentWhenItGetsThere) {
    const MidWalkCase& test = GetParam();
    MidWalk walk;
    walk.first = &Add(scene().CreateObject("First"), "first");
    walk.laterObject = &scene().CreateObject("Later");
    walk.later = &Add(*walk.laterObject, "later");
    walk.sleeperObject = &scene().CreateObject("Sleeper");
    // Deactivated before the component is added, so the sleeper has not started when it is woken
    // and still owes its Start.
    walk.sleeperObject->SetActive(false);
    walk.sleeper = &Add(*walk.sleeperObject, "sleeper");
    walk.scene = &scene();
    walk.journal = &journal;
    // Gives "first" and "later" their Start now, so that their Start entries do not show up in the
    // frames compared below.
    engine.Frame(0.01f);
    test.before(walk);
    // The callback runs again in the second frame, and the flag keeps the action to the first. The
    // lambda refers to locals of this body, so both frames must run before it returns.
    bool acted = false;
    (test.laterActs ? walk.later : walk.first)->onUpdate = [&] {
        if (acted) return;
        acted = true;
        test.action(walk);
    };
    EXPECT_EQ(FrameCalls(), test.thisFrame);
    EXPECT_EQ(FrameCalls(), test.nextFrame);
}

const std::vector<std::string> kBoth = {"first.Update", "later.Update"};
const std::vector<std::string> kFirst = {"first.Update"};

// Stands in for "no preparation". The test calls `before` unconditionally, and an empty
// std::function would throw.
void Nothing(MidWalk&) {}

// A change to "later" made by "first" counts at once, because the walk has yet to reach it:
// disabled, it is skipped; enabled again, it is called. The reverse does not hold: when "later"
// enables "first", the walk is already past that place, so "first" waits for the next frame.
// Destroying keeps this frame's call. Woken and new components get their Start in the next frame,
// ahead of every Update, and then update in creation order, which puts them last.
INSTANTIATE_TEST_SUITE_P(
    Cases, MidWalkTest,
    ::testing::Values(
        MidWalkCase{"LaterDisabled", Nothing, false, [](MidWalk& w) { w.later->SetEnabled(false); },
                    kFirst, kFirst},
        MidWalkCase{"LaterDeactivated", Nothing, false,
                    [](MidWalk& w) { w.laterObject->SetActive(false); }, kFirst, kFirst},
        MidWalkCase{"LaterEnabledAgain", [](MidWalk& w) { w.later->SetEnabled(false); }, false,
                    [](MidWalk& w) { w.later->SetEnabled(true); }, kBoth, kBoth},
        MidWalkCase{"LaterActivatedAgain", [](MidWalk& w) { w.laterObject->SetActive(false); },
                    false, [](MidWalk& w) { w.laterObject->SetActive(true); }, kBoth, kBoth},
        MidWalkCase{"LaterDeactivatedAndActivatedAgain", Nothing, false,
                    [](MidWalk& w) {
                        // Off and on again before the walk gets there must lead to one call,
                        // neither none nor two.
                        w.laterObject->SetActive(false);
                        w.laterObject->SetActive(true);
                    },
                    kBoth, kBoth},
        MidWalkCase{"LaterDestroyedAtTheEndOfTheFrame", Nothing, false,
                    [](MidWalk& w) { w.scene->Destroy(*w.laterObject); }, kBoth, kFirst},
        MidWalkCase{"FirstEnabledAgainAfterItsPlace",
                    [](MidWalk& w) { w.first->SetEnabled(false); },
                    true,
                    [](MidWalk& w) { w.first->SetEnabled(true); },
                    {"later.Update"},
                    kBoth},
        MidWalkCase{"SleeperWokenStartsNextFrame",
                    Nothing,
                    false,
                    [](MidWalk& w) { w.sleeperObject->SetActive(true); },
                    kBoth,
                    {"sleeper.Start", "first.Update", "later.Update", "sleeper.Update"}},
        MidWalkCase{"CreatedDuringTheWalkStartsNextFrame",
                    Nothing,
                    true,
                    [](MidWalk& w) {
                        // Added while the Update walk is running, so the list may grow under the
                        // walk; the new component must not be called until the next frame.
                        w.scene->CreateObject("Fresh").AddComponent<JournalComponent>(w.journal,
                                                                                      "fresh");
                    },
                    kBoth,
                    {"fresh.Start", "first.Update", "later.Update", "fresh.Update"}}),
    [](const ::testing::TestParamInfo<MidWalkCase>& info) { return info.param.name; });

TEST_F(SceneWalkTest, AComponentDisabledByAnEarlierStartWaitsForItsOwn) {
    JournalComponent& first = Add(scene().CreateObject("First"), "first");
    JournalComponent& later = Add(scene().CreateObject("Later"), "later");
    first.onStart = [&] { later.SetEnabled(false); };
    // The whole journal is compared below, so the Awake and OnEnable entries from adding the two
    // components have to go first.
    journal.clear();
    engine.Frame(0.01f);
    // "later" was due to start in this same walk, but gets neither Start nor Update once disabled.
    // The 0.01 second frame is too short for a fixed step here, so no FixedUpdate entry appears.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"first.Start", "later.OnDisable", "first.Update"}));
    EXPECT_EQ(FrameCalls(), (std::vector<std::string>{"first.Update"}));
    // The Start still owed is delivered in the first frame after enabling, before any Update of
    // that frame.
    later.SetEnabled(true);
    EXPECT_EQ(FrameCalls(),
              (std::vector<std::string>{"later.Start", "first.Update", "later.Update"}));
}

// The per-type lists: enabled members on active objects, in creation order, from whenever the
// type is first looked up; FindComponents still sees every live one.
TEST_F(SceneWalkTest, TypeListsHoldTheActiveAndEnabledInCreationOrder) {
    auto labels = [this] {
        std::vector<std::string> found;
        for (const Plain* plain : scene().ActiveAndEnabled<Plain>())
            found.push_back(plain->label);
        return found;
    };
    GameObject& first = scene().CreateObject("First");
    Plain& a = *first.AddComponent<Plain>("a");
    GameObject& second = scene().CreateObject("Second");
    second.AddComponent<Plain>("b");
    GameObject& prefab = scene().CreateTemplate("Prefab");
    prefab.AddComponent<Plain>("c");
    // This is the first lookup of Plain, made after the objects exist, so the list has to pick up
    // components created earlier. The lookups below test that it is then kept up to date.
    EXPECT_EQ(labels(), (std::vector<std::string>{"a", "b"})) << "templates are not listed";
    a.SetEnabled(false);
    second.SetActive(false);
    scene().Instantiate(prefab);
    EXPECT_EQ(labels(), (std::vector<std::string>{"c"}));
    // The three are the disabled "a", "b" on its inactive object, and the clone of "c". The
    // template itself is not counted.
    EXPECT_EQ(scene().FindComponents<Plain>().size(), 3u) << "lookups see inactive ones too";
    // "b" returns before "a", yet the list must read a, b, c.
    second.SetActive(true);
    a.SetEnabled(true);
    EXPECT_EQ(labels(), (std::vector<std::string>{"a", "b", "c"}));
    scene().Destroy(first);
    scene().FlushDestroyed();
    EXPECT_EQ(labels(), (std::vector<std::string>{"b", "c"}));
    // The single lookup gives the earliest one still alive, which is "b" once "a" is gone.
    EXPECT_EQ(scene().FindComponent<Plain>()->label, "b");
}

TEST_F(SceneWalkTest, ALoopOverATypeListTakesChangesAsTheWalksDo) {
    std::vector<Plain*> plains;
    for (const char* label : {"a", "b", "c", "d"})
        plains.push_back(scene().CreateObject(label).AddComponent<Plain>(label));
    // Disabled before the loop starts, so that it can be enabled from inside the loop ahead of the
    // current place.
    plains[3]->SetEnabled(false);
    std::vector<std::string> visited;
    for (Plain* plain : scene().ActiveAndEnabled<Plain>()) {
        visited.push_back(plain->label);
        // At "a" the loop has b, c and d ahead of it. Disabling b removes it, enabling d brings it
        // in at its old place, and e, created after the loop began, is left out, which gives a, c,
        // d.
        if (plain->label == "a") {
            plains[1]->SetEnabled(false);                        // not reached
            plains[3]->SetEnabled(true);                         // reached
            scene().CreateObject("e").AddComponent<Plain>("e");  // made after the loop began
        }
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"a", "c", "d"}));
}

}  // namespace
}  // namespace Halbrook
