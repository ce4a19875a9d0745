// What the page itself tells the game: whether it is hidden (another tab, the phone's home
// screen, the screen off), the system's back gesture or the browser's back button (caught so
// that it stays on the page and reaches the game as its back button), the size the page's
// style gives the game's canvas, and the edges of the screen the phone covers.
#pragma once

#include "platform/input/safe_area_insets.h"

struct EmscriptenVisibilityChangeEvent;

namespace Halbrook::Web {

class PageLifecycle {
  public:
    // The canvas the game draws on, as a CSS selector.
    static constexpr const char* kCanvas = "#canvas";

    PageLifecycle();
    ~PageLifecycle();
    PageLifecycle(const PageLifecycle&) = delete;
    PageLifecycle& operator=(const PageLifecycle&) = delete;

    bool Hidden() const { return hidden_; }
    // Whether back was asked for since the last call.
    bool TakeBack();
    // The game is over (back in the main menu leaves it): back stops being caught and the
    // browser goes back to where the player came from, or, opened first, says so.
    void Leave();
    // The canvas's size on the page in CSS pixels, at least 1 x 1.
    static void CanvasSize(int& width, int& height);
    // The screen's safe-area insets (CSS env(safe-area-inset-*)) in CSS pixels; 0 where the
    // screen has none.
    static SafeAreaInsets SafeArea();

  private:
    static int OnVisibility(int eventType, const EmscriptenVisibilityChangeEvent* event,
                            void* self);

    bool hidden_ = false;
};

}  // namespace Halbrook::Web
