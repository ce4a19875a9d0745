// The screen rectangle every widget shares. A widget is a component on its own object; it is
// visible while it is enabled and its object active in the hierarchy. Its centre sits at
// `anchor` (a fraction of its area, 0..1 each way, from the bottom-left corner) moved by
// `offset` pixels, so an anchored widget keeps its place when the screen size changes. The
// area is the screen's safe area (inside a notch, rounded corners or a home indicator), where
// the HUD's buttons and labels can be seen and pressed, or for a background, a dim or a flash
// the whole screen.
//
// A touch that begins on a widget belongs to the widgets, never to the course beneath them
// (touch_router.h). Buttons, input fields and sliders take the touches that begin on them;
// any other widget lets them through unless it says `touches: Block` (a panel: the touches
// that begin on its rectangle are its own) or `touches: Modal` (a screen that covers the game:
// while it shows, it owns every touch, wherever it begins, but for the widgets drawn above it).
#pragma once

#include <array>

#include "platform/core/vec2.h"
#include "platform/scene/component.h"

namespace Halbrook {

enum class WidgetArea { Safe, Screen };
inline constexpr std::array<const char*, 2> kWidgetAreaNames = {"Safe", "Screen"};
enum class WidgetTouches { Pass, Block, Modal };
inline constexpr std::array<const char*, 3> kWidgetTouchesNames = {"Pass", "Block", "Modal"};

class Widget : public Component {
  public:
    Vec2 anchor{0.5f, 0.5f};
    Vec2 offset;               // pixels
    Vec2 size{160.0f, 48.0f};  // pixels
    WidgetArea area = WidgetArea::Safe;
    WidgetTouches touches = WidgetTouches::Pass;

    bool IsVisible() const { return IsActiveAndEnabled(); }
    // The centre in screen pixels (bottom-left origin), for this frame's screen.
    Vec2 ScreenPosition() const;
    // Moves the centre to `position` by changing the offset; the anchor stays.
    void SetScreenPosition(Vec2 position);
    // Whether a screen point lies inside the rectangle (edges included).
    bool Contains(Vec2 point) const;
    // Whether a touch that begins at `point` is this widget's (a visible widget only).
    bool OwnsTouchAt(Vec2 point) const;
    bool IsModal() const { return touches == WidgetTouches::Modal; }

    void VisitFields(FieldVisitor& visitor) override;

  protected:
    // Widgets the player works with (buttons, fields, sliders) take the touches on them.
    virtual bool TakesTouches() const { return touches != WidgetTouches::Pass; }

  private:
    Vec2 AnchorPoint() const;
};

}  // namespace Halbrook
