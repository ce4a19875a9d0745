// How far in from each edge of the screen the device covers it or keeps it for itself: a notch
// or camera cut-out, rounded corners, a home indicator. The rectangle left inside them is the
// safe area, where the HUD and its buttons are laid out; backgrounds still cover the whole
// screen. In the pixels of the screen that holds them (the frame's input: game pixels), none
// by default.
#pragma once

namespace Halbrook {

struct SafeAreaInsets {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;

    // The insets scaled by `factor` (from one kind of pixel to another).
    SafeAreaInsets Scaled(float factor) const {
        return {left * factor, top * factor, right * factor, bottom * factor};
    }
    bool operator==(const SafeAreaInsets&) const = default;
};

}  // namespace Halbrook
