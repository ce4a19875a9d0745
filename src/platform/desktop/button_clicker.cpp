/*
 * Follows one press from the frame it starts to the frame it ends and appends a click when both
 * land on the same button name. Feed picks the pointer and calls Press or Release, which share
 * pressed_ between frames.
 */
#include "platform/desktop/button_clicker.h"

#include "platform/input/input_state.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"

namespace Halbrook::Desktop {

const Button* ButtonClicker::ButtonAt(const Scene& scene, Vec2 point) {
    // The last one made is drawn on top.
    const Button* top = nullptr;
    for (const Button* button : scene.ActiveAndEnabled<Button>()) {
        if (button->interactable && button->Contains(point)) top = button;
    }
    return top;
}

void ButtonClicker::Feed(const Scene& scene, InputState& input) {
    if (!input.touches.empty()) {
        const Touch& touch = input.touches.front();
        switch (touch.phase) {
            case TouchPhase::Began:
                Press(scene, touch.position);
                break;
            case TouchPhase::Ended:
                Release(scene, touch.position, input);
                break;
            case TouchPhase::Cancelled:
                pressed_.reset();
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                break;
        }
        // While a touch exists the mouse is ignored, so a finger also reported as a mouse cannot
        // click twice.
        return;
    }
    // Press comes before release, so a down and up within one frame still clicks.
    if (input.mouseDown) Press(scene, input.mousePosition);
    if (input.mouseUp) Release(scene, input.mousePosition, input);
}

void ButtonClicker::Press(const Scene& scene, Vec2 point) {
    const Button* button = ButtonAt(scene, point);
    // A press on empty space must also forget the earlier button.
    pressed_.reset();
    // A name, unlike a pointer, stays valid if the button is destroyed before the release.
    if (button != nullptr) pressed_ = button->GetGameObject().Name();
}

void ButtonClicker::Release(const Scene& scene, Vec2 point, InputState& input) {
    const Button* button = ButtonAt(scene, point);
    if (pressed_ && button != nullptr && button->GetGameObject().Name() == *pressed_) {
        input.clicks.push_back(*pressed_);
    }
    pressed_.reset();
}

}  // namespace Halbrook::Desktop
