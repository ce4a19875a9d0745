/*
 * Matches this frame's click names against the button's object and runs the listeners for each
 * match. Update stamps the frame in which it took clicks, and ReportUnmatchedClicks later reads
 * those stamps to find names that nobody took. Both compare against the same frameCount, so the
 * report has to run in the same frame as the updates.
 */
#include "platform/ui/button.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "platform/input/input_state.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"

namespace Halbrook {

Button::ListenerHandle Button::AddListener(std::function<void()> listener) {
    return listeners_.Add(std::move(listener));
}

bool Button::RemoveListener(ListenerHandle handle) {
    return listeners_.Remove(handle);
}

bool Button::Click() {
    if (!interactable || !IsActiveAndEnabled()) return false;
    listeners_.Invoke();
    return true;
}

void Button::Start() {
    state_.started = true;
}

void Button::OnEnable() {
    // Only a button that has had frames before can come back in the middle of one; a new
    // button gets its first Update only in the frame after it appeared.
    if (state_.started) state_.reenabledFrame = GetTime().frameCount;
}

void Button::Update() {
    const std::int64_t frame = GetTime().frameCount;
    // Leaving here sets no clickSeenFrame, so a click that no other button takes is still
    // reported.
    if (state_.reenabledFrame == frame) return;
    const std::vector<std::string>& clicks = GetInput().clicks;
    const auto count = std::count(clicks.begin(), clicks.end(), GetGameObject().Name());
    if (count == 0) return;
    // Stamped before the listeners run, so the clicks count as taken even when Click refuses them.
    state_.clickSeenFrame = frame;
    // Click checks its conditions anew each time: if the first of three clicks makes the button
    // non-interactable, the other two do nothing.
    for (std::ptrdiff_t i = 0; i < count; ++i)
        Click();
}

void Button::ReportUnmatchedClicks(const Scene& scene) {
    const std::vector<std::string>& clicks = scene.Host().GetInput().clicks;
    const std::int64_t frame = scene.Host().GetTime().frameCount;
    std::vector<std::string> checked;
    for (const std::string& name : clicks) {
        // A name is judged once however often it was clicked: A, A, B gives at most two errors.
        if (std::find(checked.begin(), checked.end(), name) != checked.end()) continue;
        checked.push_back(name);
        bool taken = false;
        // Inactive buttons are searched too, since a button may have taken the click and then been
        // switched off by its own listener.
        for (const Button* button : scene.FindComponents<Button>()) {
            if (button->state_.clickSeenFrame == frame && button->GetGameObject().Name() == name) {
                taken = true;
                break;
            }
        }
        if (!taken) {
            Log::Error("frame " + std::to_string(frame) + ": click on '" + name +
                       "' found no active button on an object of that name");
        }
    }
}

void Button::VisitFields(FieldVisitor& visitor) {
    Widget::VisitFields(visitor);
    visitor.Field("interactable", interactable);
}

}  // namespace Halbrook
