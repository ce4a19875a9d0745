#include "platform/input/replay_recorder.h"

#include <bit>
#include <cctype>
#include <cmath>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/core/log.h"

namespace Halbrook {
namespace {

// Compares bits, so a change from 0 to -0 counts as a new tilt and a repeated NaN does not.
bool SameBits(Vec3 a, Vec3 b) {
    return std::bit_cast<uint32_t>(a.x) == std::bit_cast<uint32_t>(b.x) &&
           std::bit_cast<uint32_t>(a.y) == std::bit_cast<uint32_t>(b.y) &&
           std::bit_cast<uint32_t>(a.z) == std::bit_cast<uint32_t>(b.z);
}

// Fields the caller does not set keep their defaults, which lets Unwritable check all the numbers
// without regard to the kind.
ReplayEvent Started(int64_t frame, ReplayEventKind kind) {
    ReplayEvent event;
    event.frame = frame;
    event.kind = kind;
    return event;
}

// Why the event cannot be carried by a replay line; empty when it can.
std::string Unwritable(const ReplayEvent& event) {
    const bool finite = std::isfinite(event.seconds) && std::isfinite(event.position.x) &&
                        std::isfinite(event.position.y) && std::isfinite(event.acceleration.x) &&
                        std::isfinite(event.acceleration.y) && std::isfinite(event.acceleration.z);
    if (!finite) return "it holds a number that is not finite";
    // The other kinds carry no free text, so finite numbers are all they need.
    if (event.kind != ReplayEventKind::Click && event.kind != ReplayEventKind::Text) return "";
    if (event.text.find_first_of("#\n\r") != std::string::npos)
        return "the typed text holds '#' or a line break";
    const std::string& name = event.objectName;
    // In a text line the name ends at the first blank: field "Name Box" with text "Bob" would read
    // back as field "Name" with text "Box Bob". A click's name may hold inner blanks, as nothing
    // follows it.
    if (event.kind == ReplayEventKind::Text && name.find_first_of(" \t") != std::string::npos)
        return "the field name holds a blank";
    if (name.empty()) return "the object has no name";
    if (name.find_first_of("#\n\r") != std::string::npos)
        return "the object name holds '#' or a line break";
    // The empty name was refused above, so front and back exist. The cast matters because isspace
    // is undefined for negative char values.
    if (std::isspace(static_cast<unsigned char>(name.front())) ||
        std::isspace(static_cast<unsigned char>(name.back())))
        return "the object name starts or ends with a blank";
    return "";
}

}  // namespace

void ReplayRecorder::Record(int64_t frame, const InputState& state, float frameSeconds) {
    if (frame <= lastFrame_) {
        throw std::invalid_argument("replay recorder: frame " + std::to_string(frame) +
                                    " recorded after frame " + std::to_string(lastFrame_));
    }
    lastFrame_ = frame;
    bool wrote = false;
    if (!seconds_ || std::bit_cast<uint32_t>(*seconds_) != std::bit_cast<uint32_t>(frameSeconds)) {
        ReplayEvent time = Started(frame, ReplayEventKind::Time);
        time.seconds = frameSeconds;
        wrote = Write(time);
        seconds_ = frameSeconds;
    }
    const RecordedScreen screen{state.screenWidth, state.screenHeight, state.safeArea};
    if (screen_ != screen) {
        ReplayEvent event = Started(frame, ReplayEventKind::Screen);
        event.screen = screen;
        wrote = Write(event) || wrote;
        screen_ = screen;
    }
    if (!SameBits(state.acceleration, tilt_)) {
        ReplayEvent tilt = Started(frame, ReplayEventKind::Tilt);
        tilt.acceleration = state.acceleration;
        wrote = Write(tilt) || wrote;
        // Even when it could not be written, so a bad reading is reported once, not per frame.
        tilt_ = state.acceleration;
    }
    if (state.touchScreen != touchScreen_) {
        ReplayEvent device = Started(frame, ReplayEventKind::Device);
        device.touchScreen = state.touchScreen;
        wrote = Write(device) || wrote;
        touchScreen_ = state.touchScreen;
    }
    for (const Touch& touch : state.touches) {
        ReplayEvent event = Started(frame, ReplayEventKind::Touch);
        event.touchPhase = touch.phase;
        event.position = touch.position;
        wrote = Write(event) || wrote;
    }
    const std::pair<bool, MouseAction> mouse[] = {{state.mouseDown, MouseAction::Down},
                                                  {state.mouseHeld, MouseAction::Held},
                                                  {state.mouseUp, MouseAction::Up}};
    for (const auto& [set, action] : mouse) {
        if (!set) continue;
        ReplayEvent event = Started(frame, ReplayEventKind::Mouse);
        event.mouseAction = action;
        event.position = state.mousePosition;
        wrote = Write(event) || wrote;
    }
    for (const std::string& click : state.clicks) {
        ReplayEvent event = Started(frame, ReplayEventKind::Click);
        event.objectName = click;
        wrote = Write(event) || wrote;
    }
    for (const TextEntry& entry : state.textEntries) {
        ReplayEvent event = Started(frame, ReplayEventKind::Text);
        event.objectName = entry.objectName;
        event.text = entry.text;
        wrote = Write(event) || wrote;
    }
    if (state.backPressed) wrote = Write(Started(frame, ReplayEventKind::Back)) || wrote;
    if (state.focusLost) wrote = Write(Started(frame, ReplayEventKind::Focus)) || wrote;
    if (wrote) out_.flush();
}

bool ReplayRecorder::Write(const ReplayEvent& event) {
    if (const std::string problem = Unwritable(event); !problem.empty()) {
        Log::Error("Replay recording left out '" + FormatReplayEvent(event) + "': " + problem);
        return false;
    }
    // A plain '\n' rather than endl leaves flushing to Record, after the frame's last event.
    out_ << FormatReplayEvent(event) << '\n';
    return true;
}

}  // namespace Halbrook
