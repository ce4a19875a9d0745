// This frame's input, as the game reads it: touches, the mouse's primary button, the
// accelerometer, the back button, button clicks by object name, text typed into input fields,
// and the screen: its size and its safe area.
// Screen pixels have their origin at the bottom-left corner, y up.
#pragma once

#include <string>
#include <vector>

#include "platform/core/vec2.h"
#include "platform/core/vec3.h"
#include "platform/input/safe_area_insets.h"

namespace Halbrook {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
};

// Text typed into an input field: the field named takes the focus, its whole text selected, and
// the text is typed over it; the edit then ends, as Enter ends it.
struct TextEntry {
    std::string objectName;
    std::string text;
};

struct InputState {
    // The first touch is at index 0.
    std::vector<Touch> touches;
    bool mouseDown = false;  // went down this frame
    bool mouseHeld = false;
    bool mouseUp = false;  // released this frame
    Vec2 mousePosition;
    Vec3 acceleration;
    bool backPressed = false;
    // The application went to the background (the window lost the focus) since the last frame.
    bool focusLost = false;
    // Names of the objects whose buttons were clicked this frame.
    std::vector<std::string> clicks;
    std::vector<TextEntry> textEntries;
    int screenWidth = 1080;
    int screenHeight = 1920;
    // The screen's edges the device covers (game pixels); the HUD keeps inside them.
    SafeAreaInsets safeArea;
    // A setting, not an event: when set, the back button asks the application to close.
    bool backButtonLeavesApp = false;
    // The player is on a touch screen (a finger made the last press): prompts name the tilt of
    // the device rather than the keys.
    bool touchScreen = false;
    // A setting: the player steers by dragging the finger sideways (a page without a motion
    // sensor), and the prompts say so.
    bool dragSteering = false;

    // Clears what holds for one frame only; the accelerometer, the screen and the settings
    // stay.
    void ClearFrameEvents() {
        touches.clear();
        mouseDown = mouseHeld = mouseUp = false;
        backPressed = false;
        focusLost = false;
        clicks.clear();
        textEntries.clear();
    }
};

}  // namespace Halbrook
