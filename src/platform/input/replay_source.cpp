#include "platform/input/replay_source.h"

#include <algorithm>

namespace Halbrook {
namespace {

// The last of the (frame, value) entries at or before `frame`; nullptr before the first.
template <class T>
const std::pair<int64_t, T>* InForce(const std::vector<std::pair<int64_t, T>>& entries,
                                     int64_t frame) {
    // upper_bound finds the first entry after `frame`, so the one before it is in force. With
    // entries at frames 0 and 10, frame 9 gets the first and frame 10 the second.
    const auto after = std::upper_bound(
        entries.begin(), entries.end(), frame,
        [](int64_t wanted, const std::pair<int64_t, T>& entry) { return wanted < entry.first; });
    return after == entries.begin() ? nullptr : &*std::prev(after);
}

}  // namespace

ReplaySource::ReplaySource(ReplayScript script) : script_(std::move(script)) {
    for (const ReplayEvent& event : script_.Events()) {
        if (event.kind == ReplayEventKind::Tilt)
            tilts_.emplace_back(event.frame, event.acceleration);
        if (event.kind == ReplayEventKind::Device)
            devices_.emplace_back(event.frame, event.touchScreen);
        if (event.kind == ReplayEventKind::Time) times_.emplace_back(event.frame, event.seconds);
        if (event.kind == ReplayEventKind::Screen) screens_.emplace_back(event.frame, event.screen);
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
            case ReplayEventKind::Focus:
                state.focusLost = true;
                break;
            case ReplayEventKind::Tilt:
            case ReplayEventKind::Device:
                break;  // below: both hold beyond their own frame
            case ReplayEventKind::Time:
            case ReplayEventKind::Screen:
                break;  // the loop asks for them (FrameSeconds, Screen)
        }
    }
    const std::pair<int64_t, Vec3>* tilt = InForce(tilts_, frame);
    state.acceleration = tilt == nullptr ? Vec3() : tilt->second;
    const std::pair<int64_t, bool>* device = InForce(devices_, frame);
    state.touchScreen = device != nullptr && device->second;
}

// Gives nullopt before the first time event, which leaves the frame's length to the caller.
std::optional<float> ReplaySource::FrameSeconds(int64_t frame) const {
    const std::pair<int64_t, float>* time = InForce(times_, frame);
    if (time == nullptr) return std::nullopt;
    return time->second;
}

std::optional<RecordedScreen> ReplaySource::Screen(int64_t frame) const {
    const std::pair<int64_t, RecordedScreen>* screen = InForce(screens_, frame);
    if (screen == nullptr) return std::nullopt;
    return screen->second;
}

}  // namespace Halbrook
