/*
 * Takes scene objects and their components through a real engine, from waking to destruction, with
 * cloning, routines and scene changes between. Journal components write their callbacks, as a
 * label and a callback name, into one list that the tests compare or search. Frame lengths are
 * chosen with care: a fixed step takes 0.02 s of scaled time, so shorter frames keep FixedUpdate
 * out of the expected lists. Several tests run a frame and clear the journal first, to get Start
 * out of the way.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/log.h"
#include "scene_test_support.h"

namespace Halbrook {
namespace {

using Testing::JournalComponent;

class SceneLifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The log is shared by all tests in the process, and one of them counts its errors.
        Log::Clear();
        engine.RegisterScene(0, [](Scene&) {});
        engine.LoadScene(0);
    }
    // Looked up on each call, because a scene load replaces the active scene.
    Scene& scene() { return *engine.ActiveScene(); }
    JournalComponent& Add(GameObject& object, std::string label) {
        return *object.AddComponent<JournalComponent>(&journal, std::move(label));
    }

    // The journal outlives the engine, whose shutdown still writes to it.
    std::vector<std::string> journal;
    // Members are destroyed in reverse order of declaration, so this must stay below the journal.
    Engine engine{EngineServices{}};
};

TEST_F(SceneLifecycleTest, CallbacksRunInTheDocumentedOrder) {
    GameObject& other = scene().CreateObject("B");
    Add(other, "b");
    // Awake and OnEnable run inside AddComponent on an active object; Start waits for the first
    // frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"b.Awake", "b.OnEnable"}));
    engine.Frame(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"b.Awake", "b.OnEnable", "b.Start",
                                                 "b.FixedUpdate", "b.Update"}));
    journal.clear();
    engine.Frame(0.01f);  // half a fixed step: no FixedUpdate this frame
    EXPECT_EQ(journal, (std::vector<std::string>{"b.Update"}));
}

TEST_F(SceneLifecycleTest, DeactivatingAParentDisablesEveryComponentBelowIt) {
    GameObject& parent = scene().CreateObject("Parent");
    GameObject& child = scene().CreateObject("Child", &parent);
    GameObject& grandchild = scene().CreateObject("Grandchild", &child);
    Add(parent, "p");
    Add(grandchild, "g");
    engine.Frame(0.01f);
    journal.clear();

    parent.SetActive(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.OnDisable", "g.OnDisable"}));
    // The child's own flag is untouched; it is inactive only through its parent. That is how
    // reactivating the parent brings the whole tree back.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(grandchild.ActiveInHierarchy());
    journal.clear();
    // This frame completes a fixed step with the one before, so the empty journal rules out
    // FixedUpdate as well as Update.
    engine.Frame(0.01f);
    EXPECT_TRUE(journal.empty());

    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.OnEnable", "g.OnEnable"}));
    journal.clear();
    engine.Frame(0.01f);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.Update", "g.Update"}));
}

TEST_F(SceneLifecycleTest, AwakeAndStartWaitUntilTheObjectIsActive) {
    GameObject& object = scene().CreateObject("Sleeper");
    object.SetActive(false);
    Add(object, "s");
    engine.Frame(0.02f);
    EXPECT_TRUE(journal.empty());
    object.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"s.Awake", "s.OnEnable"}));
    engine.Frame(0.01f);
    EXPECT_EQ(journal.back(), "s.Update");
    // Start comes directly after Awake and OnEnable, ahead of the first Update.
    EXPECT_EQ(journal[2], "s.Start");
}

TEST_F(SceneLifecycleTest, AComponentCreatedDuringTheWalkStartsNextFrame) {
    GameObject& spawner = scene().CreateObject("Spawner");
    JournalComponent& first = Add(spawner, "first");
    bool spawned = false;
    first.onUpdate = [&] {
        // Without the flag, each Update would add another object.
        if (spawned) return;
        spawned = true;
        Add(scene().CreateObject("Late"), "late");
    };
    engine.Frame(0.005f);
    // The new component wakes at once, but the walk under way does not reach it. In the next frame
    // its Start runs before any Update, even that of the older component.
    EXPECT_EQ(journal.back(), "late.OnEnable");
    journal.clear();
    engine.Frame(0.005f);
    EXPECT_EQ(journal, (std::vector<std::string>{"late.Start", "first.Update", "late.Update"}));
}

TEST_F(SceneLifecycleTest, TemplatesAreDormantAndClonesStartActive) {
    GameObject& prefab = scene().CreateTemplate("Coin");
    // Copies must start active even though their template is switched off.
    prefab.SetActive(false);
    GameObject& spinner = scene().CreateObject("Spinner", &prefab);
    JournalComponent& rootJournal = Add(prefab, "root");
    JournalComponent& childJournal = Add(spinner, "child");
    GameObject& outside = scene().CreateObject("Outside");
    // Cloning has to tell these references apart: those into the template's tree must lead to the
    // matching parts of the copy, and the one leading out must stay as it is.
    rootJournal.target = &spinner;     // inside the template tree
    rootJournal.peer = &childJournal;  // inside the template tree
    childJournal.target = &outside;    // outside it
    engine.Frame(0.02f);
    EXPECT_TRUE(journal.empty()) << "a template takes no callbacks";

    GameObject& copy = scene().Instantiate(prefab);
    EXPECT_TRUE(copy.ActiveSelf());
    EXPECT_FALSE(copy.IsTemplate());
    EXPECT_EQ(journal, (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake",
                                                 "child.OnEnable"}));
    auto* copiedRoot = copy.GetComponent<JournalComponent>();
    GameObject* copiedChild = copy.FindChild("Spinner");
    // Asserted because the lines below dereference it.
    ASSERT_NE(copiedChild, nullptr);
    EXPECT_EQ(copiedRoot->target, copiedChild);
    EXPECT_EQ(copiedRoot->peer, copiedChild->GetComponent<JournalComponent>());
    EXPECT_EQ(copiedChild->GetComponent<JournalComponent>()->target, &outside);
    EXPECT_EQ(rootJournal.target, &spinner) << "the template keeps its own references";
}

TEST_F(SceneLifecycleTest, AnEditedTemplateChangesLaterCopiesOnly) {
    GameObject& prefab = scene().CreateTemplate("Wall");
    JournalComponent& settings = Add(prefab, "before");
    GameObject& early = scene().Instantiate(prefab);
    // A copy takes its values when it is made, so the early one keeps the old label.
    settings.label = "after";
    GameObject& late = scene().Instantiate(prefab);
    EXPECT_EQ(early.GetComponent<JournalComponent>()->label, "before");
    EXPECT_EQ(late.GetComponent<JournalComponent>()->label, "after");
}

TEST_F(SceneLifecycleTest, AnExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
    GameObject& faulty = scene().CreateObject("Faulty");
    Add(faulty, "f").onUpdate = [] { throw std::runtime_error("boom"); };
    // An int carries no message as a std::exception does, so its log entry is checked only for the
    // object and the callback.
    Add(scene().CreateObject("Odd"), "o").onUpdate = [] { throw 42; };
    GameObject& healthy = scene().CreateObject("Healthy");
    Add(healthy, "h");
    // Keeps the two expected errors from being echoed; echo is turned on again right after the
    // frame because the setting is shared.
    Log::SetEcho(false);
    engine.Frame(0.01f);
    Log::SetEcho(true);
    // Healthy was created last, so its Update shows that the walk went on past both exceptions.
    EXPECT_EQ(journal.back(), "h.Update");
    ASSERT_EQ(Log::Errors().size(), 2u);
    EXPECT_NE(Log::Errors()[0].find("Faulty: JournalComponent.Update failed: boom"),
              std::string::npos);
    EXPECT_NE(Log::Errors()[1].find("Odd: JournalComponent.Update failed"), std::string::npos);
}

TEST_F(SceneLifecycleTest, RoutinesWaitScaledTimeAndDieWithTheirObject) {
    GameObject& owner = scene().CreateObject("Countdown");
    int fired = 0;
    scene().GetRoutines().After(owner, 0.05f, [&] { ++fired; });
    engine.GetTime().timeScale = 0.0f;
    for (int i = 0; i < 10; ++i)
        engine.Frame(0.02f);
    EXPECT_EQ(fired, 0) << "time scale 0 stops routine waits";
    engine.GetTime().timeScale = 1.0f;
    // Two frames make 0.04 s, short of the 0.05 s wait; the third brings it to 0.06 s and fires
    // the routine.
    engine.Frame(0.02f);
    engine.Frame(0.02f);
    EXPECT_EQ(fired, 0);
    engine.Frame(0.02f);
    EXPECT_EQ(fired, 1);

    scene().GetRoutines().After(owner, 0.02f, [&] { ++fired; });
    // Off and on again with no frame between. The 0.1 s frame that follows is well beyond the 0.02
    // s wait, so a routine that had survived would fire.
    owner.SetActive(false);
    owner.SetActive(true);
    engine.Frame(0.1f);
    EXPECT_EQ(fired, 1) << "deactivation drops the routine";
}

TEST_F(SceneLifecycleTest, TimeScaleZeroStopsFixedStepsButNotFrames) {
    GameObject& object = scene().CreateObject("Ticker");
    Add(object, "t");
    engine.Frame(0.01f);
    journal.clear();
    engine.GetTime().timeScale = 0.0f;
    // At time scale 1 this frame would hold five fixed steps.
    engine.Frame(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"t.Update"}));
    EXPECT_EQ(engine.GetTime().deltaTime, 0.0f);
}

TEST_F(SceneLifecycleTest, ComponentLookupIsDepthFirst) {
    GameObject& root = scene().CreateObject("Root");
    GameObject& left = scene().CreateObject("Left", &root);
    GameObject& leftLeaf = scene().CreateObject("Leaf", &left);
    GameObject& right = scene().CreateObject("Right", &root);
    // Right gets its component first, so the result must come from the walk, which goes down
    // through Left to Leaf before it turns to Right.
    Add(right, "right");
    Add(leftLeaf, "leftLeaf");
    EXPECT_EQ(root.GetComponentInChildren<JournalComponent>()->label, "leftLeaf");
    // A path given to FindChild starts below the object; one given to the scene's Find starts with
    // the root's own name.
    EXPECT_EQ(root.FindChild("Left/Leaf"), &leftLeaf);
    EXPECT_EQ(scene().Find("Root/Right"), &right);
    EXPECT_EQ(root.FindChild("Missing"), nullptr);
}

TEST_F(SceneLifecycleTest, SceneLoadsHappenAtTheEndOfTheFrameAndKeepSurvivors) {
    int builtOne = 0;
    engine.RegisterScene(1, [&](Scene& loaded) {
        ++builtOne;
        Add(loaded.CreateObject("Fresh"), "fresh");
    });
    GameObject& keeper = scene().CreateObject("Keeper");
    Add(keeper, "keeper");
    Add(scene().CreateObject("Doomed"), "doomed");
    engine.DontDestroyOnLoad(keeper);
    engine.Frame(0.01f);
    journal.clear();

    GameObject& trigger = scene().CreateObject("Trigger");
    // The load is only asked for here. It is carried out before Frame returns, so the checks below
    // need no further frame.
    Add(trigger, "trigger").onUpdate = [&] { engine.LoadScene(1); };
    engine.Frame(0.01f);
    EXPECT_EQ(builtOne, 1);
    EXPECT_EQ(engine.ActiveScene()->Index(), 1);
    EXPECT_NE(engine.ActiveScene()->Find("Keeper"), nullptr);
    EXPECT_EQ(engine.ActiveScene()->Find("Doomed"), nullptr);
    EXPECT_NE(std::find(journal.begin(), journal.end(), "doomed.OnDestroy"), journal.end());
    EXPECT_EQ(std::find(journal.begin(), journal.end(), "keeper.OnDestroy"), journal.end());
    journal.clear();
    engine.Frame(0.01f);
    // The survivor is not just kept but still gets its callbacks in the new scene.
    EXPECT_NE(std::find(journal.begin(), journal.end(), "keeper.Update"), journal.end());
}

TEST_F(SceneLifecycleTest, ADestroyedSurvivorIsForgotten) {
    engine.RegisterScene(1, [](Scene&) {});
    GameObject& keeper = scene().CreateObject("Keeper");
    engine.DontDestroyOnLoad(keeper);
    scene().Destroy(keeper);
    // Destruction waits for the end of a frame, so one has to pass before the load.
    engine.Frame(0.01f);
    engine.LoadScene(1);
    // Scene 1 builds nothing, so a root found here could only be the destroyed survivor carried
    // over.
    EXPECT_EQ(engine.ActiveScene()->RootCount(), 0u);
}

TEST_F(SceneLifecycleTest, DestroyWaitsForTheEndOfTheFrame) {
    GameObject& victim = scene().CreateObject("Victim");
    // The object destroys itself while its own callback is still running, which works because the
    // removal is put off until the frame ends.
    Add(victim, "v").onUpdate = [&] { scene().Destroy(victim); };
    engine.Frame(0.01f);
    EXPECT_EQ(scene().Find("Victim"), nullptr);
    EXPECT_EQ(journal.back(), "v.OnDestroy");
}

}  // namespace
}  // namespace Halbrook
