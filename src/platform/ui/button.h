// A button that runs its click listeners. Clicks come from the game (Click()) or from this
// frame's input: in its Update, an active button takes every click in InputState::clicks
// that names its object. A button that became active again during this frame takes none of
// them, since it was not on the screen when they were made; this keeps one click on a page's
// "NextButton" from running on into the next page's button of the same name.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/ui/listener_list.h"
#include "platform/ui/widget.h"

namespace Halbrook {

class Scene;

class Button : public ComponentOf<Button, Widget> {
  public:
    static constexpr const char* kTypeName = "Button";
    using ListenerHandle = ListenerList<>::Handle;

    bool interactable = true;

    ListenerHandle AddListener(std::function<void()> listener);
    // False when no listener has the handle.
    bool RemoveListener(ListenerHandle handle);
    // Runs the listeners in the order they were added, only while the button is interactable,
    // enabled and on an active object; returns whether it ran them.
    bool Click();

    // Logs one error for each object name in this frame's clicks that no active button took
    // (a non-interactable button takes its clicks and ignores them). Meant to run after the
    // frame's updates, from a frame hook.
    static void ReportUnmatchedClicks(const Scene& scene);

    void Start() override;
    void OnEnable() override;
    void Update() override;
    void VisitFields(FieldVisitor& visitor) override;

  protected:
    bool TakesTouches() const override { return true; }

  private:
    // Frame stamps belong to the live button: a copy starts afresh.
    struct State {
        bool started = false;
        std::int64_t reenabledFrame = -1;
        std::int64_t clickSeenFrame = -1;
        State() = default;
        State(const State&) {}
        State& operator=(const State&) = delete;
    };

    ListenerList<> listeners_;
    State state_;
};

}  // namespace Halbrook
