#include "platform/input/replay_source.h"

#include <algorithm>

namespace Halbrook {

ReplaySource::ReplaySource(ReplayScript script) : script_(std::move(script)) {
    for (const ReplayEvent& event : script_.Events()) {
        if (event.kind == ReplayEventKind::Tilt)
            tilts_.emplace_back(event.frame, event.acceleration);
    }
}

void ReplaySource::Fill(int64_t frame, InputState& state) {
    state.ClearFrameEvents();
    const auto& events = script_.Events();
    const auto first = std::lower_bound(
        events.begin(), events.end(), frame,
        [](const ReplayEvent& event, int64_t wanted) { return event.frame < wanted; });
    for (auto event = first; event != events.end() && event->frame == frame; ++event) {
        switch (event->kind) {
            case ReplayEventKind::Touch:
                state.touches.push_back({event->touchPhase, event->position});
                break;
            case ReplayEventKind::Mouse:
                state.mouseDown = state.mouseDown || event->mouseAction == MouseAction::Down;
                state.mouseHeld = state.mouseHeld || event->mouseAction == MouseAction::Held;
                state.mouseUp = state.mouseUp || event->mouseAction == MouseAction::Up;
                state.mousePosition = event->position;
                break;
            case ReplayEventKind::Click:
                state.clicks.push_back(event->objectName);
                break;
            case ReplayEventKind::Back:
                state.backPressed = true;
                break;
            case ReplayEventKind::Text:
                state.textEntries.push_back({event->objectName, event->text});
                break;
            case ReplayEventKind::Tilt:
                break;  // below: a tilt holds beyond its own frame
        }
    }
    const auto after = std::upper_bound(
        tilts_.begin(), tilts_.end(), frame,
        [](int64_t wanted, const std::pair<int64_t, Vec3>& tilt) { return wanted < tilt.first; });
    state.acceleration = after == tilts_.begin() ? Vec3() : std::prev(after)->second;
}

}  // namespace Halbrook
