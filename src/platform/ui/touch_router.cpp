#include "platform/ui/touch_router.h"

#include <algorithm>
#include <vector>

#include "platform/core/log.h"
#include "platform/input/input_state.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"
#include "platform/ui/button.h"

namespace Halbrook {

const Widget* TouchRouter::OwnerAt(const Scene& scene, Vec2 point) {
    // The last one made is drawn on top.
    const Widget* top = nullptr;
    for (const Widget* widget : scene.ActiveAndEnabled<Widget>()) {
        if (widget->OwnsTouchAt(point)) top = widget;
    }
    return top;
}

void TouchRouter::Claim(const Scene& scene, InputState& input, bool makeClicks) {
    endedThisFrame_ = false;
    if (!input.touches.empty()) {
        const Touch& touch = input.touches.front();
        switch (touch.phase) {
            case TouchPhase::Began:
                Begin(scene, touch.position);
                break;
            case TouchPhase::Ended:
                End(scene, touch.position, input, makeClicks);
                break;
            case TouchPhase::Cancelled:
                pressed_.reset();
                endedThisFrame_ = true;
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                break;
        }
    } else {
        if (input.mouseDown) Begin(scene, input.mousePosition);
        if (input.mouseUp) End(scene, input.mousePosition, input, makeClicks);
    }
    DropCoveredClicks(scene, input);
}

void TouchRouter::HandOver(InputState& input) {
    if (owner_ == Owner::Widgets) {
        input.touches.clear();
        input.mouseDown = input.mouseHeld = input.mouseUp = false;
    }
    if (endedThisFrame_) owner_ = Owner::None;
}

void TouchRouter::Begin(const Scene& scene, Vec2 point) {
    pressed_.reset();
    const Widget* owner = OwnerAt(scene, point);
    owner_ = owner != nullptr ? Owner::Widgets : Owner::Course;
    const auto* button = dynamic_cast<const Button*>(owner);
    if (button != nullptr && button->interactable) pressed_ = button->GetGameObject().Name();
}

void TouchRouter::End(const Scene& scene, Vec2 point, InputState& input, bool makeClicks) {
    endedThisFrame_ = true;
    if (owner_ != Owner::Widgets || !pressed_) return;
    const auto* button = dynamic_cast<const Button*>(OwnerAt(scene, point));
    if (makeClicks && button != nullptr && button->GetGameObject().Name() == *pressed_) {
        input.clicks.push_back(*pressed_);
    }
    pressed_.reset();
}

void TouchRouter::DropCoveredClicks(const Scene& scene, InputState& input) {
    if (input.clicks.empty()) return;
    // The buttons above the last modal screen drawn can still be pressed; those below cannot.
    std::vector<const Button*> below;
    std::vector<const Button*> above;
    for (const Widget* widget : scene.ActiveAndEnabled<Widget>()) {
        if (widget->IsModal()) {
            below.insert(below.end(), above.begin(), above.end());
            above.clear();
        } else if (const auto* button = dynamic_cast<const Button*>(widget)) {
            above.push_back(button);
        }
    }
    if (below.empty()) return;
    const auto named = [](const std::vector<const Button*>& buttons, const std::string& name) {
        return std::any_of(buttons.begin(), buttons.end(), [&](const Button* button) {
            return button->GetGameObject().Name() == name;
        });
    };
    std::erase_if(input.clicks, [&](const std::string& name) {
        if (named(above, name) || !named(below, name)) return false;
        Log::Info("A click on " + name + " was not made: a screen covers that button");
        return true;
    });
}

}  // namespace Halbrook
