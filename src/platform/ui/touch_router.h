// One owner for each touch, fixed when it begins: the widget on top under the finger (a
// button, a field, a panel, or a modal screen such as an advertisement or the pause panel,
// which owns every touch while it shows), or else the course. A touch the widgets own never
// reaches the game's touch readers (the fling, the tutorial): it is taken out of the frame's
// input, and a tap that begins and ends on the same button clicks it. A touch that began on the
// course never clicks a button. Every front end's input (the window's, the page's, a
// replay's, the bot's) passes through the one router in the frame loop, so they all agree.
//
// A click that reaches the frame by name (a replay's `click` line) is dropped when the button
// it names lies beneath a modal screen, as a tap there would be.
#pragma once

#include <optional>
#include <string>

#include "platform/core/vec2.h"

namespace Halbrook {

class Button;
class Scene;
class Widget;
struct InputState;

class TouchRouter {
  public:
    // Decides who owns the finger (the first touch, else the mouse's button) of this frame's
    // `input` on `scene` as the player sees it, and, when `makeClicks`, adds the click of a tap
    // on a button to input.clicks (a replay brings its clicks along). Drops the clicks a modal
    // screen covers.
    void Claim(const Scene& scene, InputState& input, bool makeClicks);
    // Takes a finger the widgets own out of `input`, so only the widgets hear of it. Called
    // after Claim, once the frame's input has been recorded as the device gave it.
    void HandOver(InputState& input);

  private:
    enum class Owner { None, Course, Widgets };

    // The widget that would own a touch beginning at `point` (the last drawn of those that take
    // it), or nullptr for the course.
    static const Widget* OwnerAt(const Scene& scene, Vec2 point);

    void Begin(const Scene& scene, Vec2 point);
    void End(const Scene& scene, Vec2 point, InputState& input, bool makeClicks);
    static void DropCoveredClicks(const Scene& scene, InputState& input);

    Owner owner_ = Owner::None;
    // The finger ended (or was cancelled) this frame: HandOver still takes it out, then frees it.
    bool endedThisFrame_ = false;
    // The object name of the button the finger went down on, while the widgets own it.
    std::optional<std::string> pressed_;
};

}  // namespace Halbrook
