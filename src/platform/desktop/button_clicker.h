// Turns the finger's taps on drawn buttons into clicks, the way a phone's UI does: a press on a
// button followed by a release over that same button clicks it. The click goes into the
// frame's InputState::clicks by object name, the same path as a replay's clicks. The button
// on top (the last drawn of those under the finger) takes the tap.
#pragma once

#include <optional>
#include <string>

#include "platform/core/vec2.h"

namespace Halbrook {
class Button;
class Scene;
struct InputState;
}  // namespace Halbrook

namespace Halbrook::Desktop {

class ButtonClicker {
  public:
    // Reads the finger in this frame's `input` (the first touch, else the mouse's button) and
    // adds the name of a button it clicked to input.clicks.
    void Feed(const Scene& scene, InputState& input);

    // The visible, interactable button on top at `point` (game pixels), or nullptr.
    static const Button* ButtonAt(const Scene& scene, Vec2 point);

  private:
    void Press(const Scene& scene, Vec2 point);
    void Release(const Scene& scene, Vec2 point, InputState& input);

    // The object name of the button under the finger when it went down.
    std::optional<std::string> pressed_;
};

}  // namespace Halbrook::Desktop
