// One line of an input replay: an event of one frame, and its text form.
//
//     <frame> touch <began|moved|stationary|ended|cancelled> <x> <y>
//     <frame> mouse <down|held|up> <x> <y>
//     <frame> tilt <ax> [<ay> <az>]
//     <frame> click <object-name>
//     <frame> text <field-name> <text>
//     <frame> back
//     <frame> focus lost
//     <frame> device <touch|desktop>
//     <frame> time <seconds>
//     <frame> screen <width> <height> [<left> <top> <right> <bottom>]
//
// A text event focuses the input field on the object named (a name without blanks), selecting
// its whole text, and types the text over it, as if typed on the device's keyboard; the edit
// ends as Enter ends it. The text is the rest of the line after the one blank that follows the
// name, blanks inside it kept; it may be empty, and holds no '#' or line break.
//
// A focus loss is the application going to the background (the window losing the focus); the
// game hears of it in the first frame that runs after it, as no frame runs in the background,
// so the loss is all a replay needs to say. A device is the one the player is on from that
// frame until the next device: a touch screen, or a desktop's keys and mouse (before the first
// device line, the desktop). The tutorial's prompts name the controls of the device.
//
// A time is how long the frame lasted in the recorded session (the front end's clock); it
// holds for the frames after it until the next time. A replay plays each frame for the time in
// force, and frames before the first time (all of them, in a replay without times) for the
// fixed frame length of the session (`--dt`), so a live session replays frame for frame.
//
// A screen is the one the session was played on from that frame until the next screen: its
// size in whole game pixels and its safe-area insets (none when left out). A replay plays on
// the screen it recorded, whatever the screen it is played on; before its first screen line
// (all of it, in a replay without one) on the screen it is played on.
//
// Positions are screen pixels, origin at the bottom-left corner, y up. Numbers are written in
// their shortest form that reads back to the same float, so a recorded run replays exactly.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/vec2.h"
#include "platform/core/vec3.h"
#include "platform/input/input_state.h"
#include "platform/input/recorded_screen.h"

namespace Halbrook {

enum class ReplayEventKind { Touch, Mouse, Tilt, Click, Back, Text, Time, Focus, Device, Screen };
enum class MouseAction { Down, Held, Up };

struct ReplayEvent {
    int64_t frame = 0;
    ReplayEventKind kind = ReplayEventKind::Back;
    TouchPhase touchPhase = TouchPhase::Began;    // touch
    MouseAction mouseAction = MouseAction::Down;  // mouse
    Vec2 position;                                // touch, mouse
    Vec3 acceleration;                            // tilt
    std::string objectName;                       // click, text
    std::string text;                             // text
    float seconds = 0.0f;                         // time
    bool touchScreen = false;                     // device: touch (else desktop)
    RecordedScreen screen;                        // screen

    // Equal when frame, kind and the fields of that kind match, numbers bit for bit.
    bool operator==(const ReplayEvent& other) const;
};

const char* TouchPhaseName(TouchPhase phase);
std::optional<TouchPhase> ParseTouchPhase(std::string_view name);
const char* MouseActionName(MouseAction action);
std::optional<MouseAction> ParseMouseAction(std::string_view name);
// "touch" for a touch screen, "desktop" for keys and mouse.
const char* DeviceName(bool touchScreen);
std::optional<bool> ParseDevice(std::string_view name);

// The event's line, without the line break.
std::string FormatReplayEvent(const ReplayEvent& event);
std::ostream& operator<<(std::ostream& out, const ReplayEvent& event);

}  // namespace Halbrook
