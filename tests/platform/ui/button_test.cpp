/*
 * Checks that a button runs its listeners on a click, whether Click is called directly or the
 * click arrives by object name through the engine's input. Listeners append to a shared list of
 * calls, and the tests compare that list with the expected order. Clicks that no active button
 * takes are reported by a frame hook into the log, which some tests read as well. Buttons that are
 * to take or refuse an input click are first given a frame to start where the outcome depends on
 * it.
 */
#include "platform/ui/button.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/one_scene_fixture.h"
#include "platform/scene/game_object.h"

namespace Halbrook {
namespace {

class ButtonTest : public Testing::OneSceneTest {
  protected:
    // Installs the report as a frame hook, so it runs as part of Engine::Frame and no test has to
    // call it. The hook asks for the active scene each time it runs.
    void SetUp() override {
        OneSceneTest::SetUp();
        engine.AddFrameHook([](Engine& e) { Button::ReportUnmatchedClicks(*e.ActiveScene()); });
    }
    // The name goes to the object, and it is the object's name that clicks from input are matched
    // against.
    Button& MakeButton(const std::string& name, GameObject* parent = nullptr) {
        return *scene().CreateObject(name, parent).AddComponent<Button>();
    }
    // One frame in which the player clicked `names`.
    void FrameWithClicks(std::vector<std::string> names) {
        engine.GetInput().clicks = std::move(names);
        engine.Frame(0.02f);
        // Empties the events once the frame is over, so a later frame run directly on the engine
        // does not see the same click again.
        engine.GetInput().ClearFrameEvents();
    }
    std::vector<std::string> calls;
};

TEST_F(ButtonTest, ClickRunsListenersInOrderAndNotThoseRemoved) {
    Button& button = MakeButton("Play");
    button.AddListener([this] { calls.push_back("a"); });
    const auto b = button.AddListener([this] { calls.push_back("b"); });
    button.AddListener([this] { calls.push_back("c"); });
    EXPECT_TRUE(button.RemoveListener(b));
    // A handle is good for one removal; using it again reports false and leaves the other
    // listeners alone.
    EXPECT_FALSE(button.RemoveListener(b));

    EXPECT_TRUE(button.Click());
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
}

TEST_F(ButtonTest, AListenerRemovedByAnEarlierOneIsNotCalledInTheSameClick) {
    Button& button = MakeButton("Play");
    // Declared before the first listener, which captures it by reference: the real handle is known
    // only once the second listener has been added, and is read when the click happens.
    Button::ListenerHandle second = 0;
    button.AddListener([&] {
        calls.push_back("first");
        button.RemoveListener(second);
    });
    second = button.AddListener([this] { calls.push_back("second"); });
    button.Click();
    // The second click removes a handle that is already gone, which must do no harm: "first" is
    // heard once per click.
    button.Click();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first"}));
}

// Each case turns off exactly one of the four conditions, so a failure points at the condition
// that was not respected.
struct BlockedCase {
    const char* what;
    bool interactable;
    bool enabled;
    bool objectActive;
    bool parentActive;
};

class ButtonBlockedTest : public ButtonTest, public ::testing::WithParamInterface<BlockedCase> {};

TEST_P(ButtonBlockedTest, RunsNoListeners) {
    const BlockedCase& c = GetParam();
    GameObject& panel = scene().CreateObject("Panel");
    Button& button = MakeButton("Restart", &panel);
    button.AddListener([this] { calls.push_back("clicked"); });
    // Lets the button start while nothing blocks it. Otherwise the click from input could be
    // ignored just because the button had not started.
    engine.Frame(0.02f);
    button.interactable = c.interactable;
    button.SetEnabled(c.enabled);
    button.GetGameObject().SetActive(c.objectActive);
    panel.SetActive(c.parentActive);

    // Both ways in are tried: the direct call, which must report false, and a click by name
    // through a frame.
    EXPECT_FALSE(button.Click());
    FrameWithClicks({"Restart"});
    EXPECT_TRUE(calls.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, ButtonBlockedTest,
                         ::testing::Values(BlockedCase{"NotInteractable", false, true, true, true},
                                           BlockedCase{"Disabled", true, false, true, true},
                                           BlockedCase{"ObjectInactive", true, true, false, true},
                                           BlockedCase{"ParentInactive", true, true, true, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(ButtonTest, AClickFromInputRunsEveryActiveButtonOfThatNameOncePerClick) {
    MakeButton("Confirm").AddListener([this] { calls.push_back("page 1"); });
    MakeButton("Confirm").AddListener([this] { calls.push_back("page 2"); });
    MakeButton("Quit").AddListener([this] { calls.push_back("quit"); });

    FrameWithClicks({"Confirm"});
    EXPECT_EQ(calls, (std::vector<std::string>{"page 1", "page 2"}));
    calls.clear();
    // Two clicks on one name within a single frame count separately, so the listener runs twice.
    FrameWithClicks({"Quit", "Quit"});
    EXPECT_EQ(calls, (std::vector<std::string>{"quit", "quit"}));
    calls.clear();
    FrameWithClicks({});
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(Log::Errors().empty());
}

TEST_F(ButtonTest, AClickNoActiveButtonTakesIsLoggedOnceNamingTheObject) {
    MakeButton("Revive").GetGameObject().SetActive(false);
    MakeButton("Previous").interactable = false;

    // "Revive" is clicked twice but its object is inactive, which must give one error rather than
    // two. "Previous" is active and only not interactable.
    FrameWithClicks({"Revive", "Revive", "Previous"});
    // The non-interactable button took its click and ignored it: no error for it.
    ASSERT_EQ(Log::Errors().size(), 1u);
    EXPECT_NE(Log::Errors()[0].find("'Revive'"), std::string::npos);
}

TEST_F(ButtonTest, AButtonShownDuringTheFrameDoesNotTakeThatFramesClick) {
    // Two pages whose buttons share a name; page 1 has been shown before.
    GameObject& page0 = scene().CreateObject("Page0");
    GameObject& page1 = scene().CreateObject("Page1");
    MakeButton("NextButton", &page0).AddListener([&] {
        calls.push_back("next on page 0");
        page0.SetActive(false);
        page1.SetActive(true);
    });
    MakeButton("NextButton", &page1).AddListener([this] { calls.push_back("next on page 1"); });
    // Starts the buttons of both pages before page 1 is hidden, so page 1 cannot miss the click
    // merely for lack of a Start.
    engine.Frame(0.02f);
    page1.SetActive(false);
    engine.Frame(0.02f);

    // Page 0's listener shows page 1 in the middle of the frame. The Update walk can still reach a
    // component activated ahead of it, so the button of page 1 itself must leave this click alone;
    // it takes the next one.
    FrameWithClicks({"NextButton"});
    EXPECT_EQ(calls, (std::vector<std::string>{"next on page 0"}));
    FrameWithClicks({"NextButton"});
    EXPECT_EQ(calls, (std::vector<std::string>{"next on page 0", "next on page 1"}));
    EXPECT_TRUE(Log::Errors().empty());
}

TEST_F(ButtonTest, ACopyKeepsInteractableButNotTheListeners) {
    Button& button = MakeButton("Play");
    button.interactable = false;
    button.AddListener([this] { calls.push_back("original"); });
    Button& copy = *scene().Instantiate(button.GetGameObject()).GetComponent<Button>();
    EXPECT_FALSE(copy.interactable);
    // Made interactable again so that the copy's silence can only come from having no listeners.
    copy.interactable = true;
    copy.Click();
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace Halbrook
