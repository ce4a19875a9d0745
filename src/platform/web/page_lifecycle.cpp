#include "platform/web/page_lifecycle.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>

namespace Halbrook::Web {
namespace {

// An entry of the page's own in the history: going back leaves it, which the game takes as
// its back button, and puts it back so the next back is caught too.
EM_JS(void, CatchBack, (), {
    Module.halbrookBackPresses = 0;
    history.pushState({halbrook : true}, "");
    Module.halbrookOnPopState = function() {
        Module.halbrookBackPresses++;
        history.pushState({halbrook : true}, "");
    };
    window.addEventListener("popstate", Module.halbrookOnPopState);
});

EM_JS(void, ReleaseBack, (),
      { window.removeEventListener("popstate", Module.halbrookOnPopState); });

// Back past the entry of the page's own and the page itself.
EM_JS(void, GoBackOut, (), {
    window.removeEventListener("popstate", Module.halbrookOnPopState);
    const notice = document.getElementById("notice");
    if (notice) {
        notice.textContent = "Thanks for playing Halbrook. Reload the page to play again.";
        notice.hidden = false;
    }
    history.go(-2);
});

EM_JS(int, TakeBackPresses, (), {
    const presses = Module.halbrookBackPresses;
    Module.halbrookBackPresses = 0;
    return presses;
});

// The page's probe for the safe area (#safe-area) is padded by the CSS safe-area insets, which
// its computed style gives in CSS pixels: left, top, right, bottom into `insets`. Without the
// probe, or on a browser that knows no safe area, they are 0.
EM_JS(void, ReadSafeAreaInsets, (float* insets), {
    const probe = document.getElementById("safe-area");
    const style = probe ? getComputedStyle(probe) : null;
    const sides = [ "Left", "Top", "Right", "Bottom" ];
    for (let i = 0; i < 4; i++) {
        const pixels = style ? parseFloat(style["padding" + sides[i]]) : 0;
        HEAPF32[(insets >> 2) + i] = pixels > 0 ? pixels : 0;
    }
});

}  // namespace

PageLifecycle::PageLifecycle() {
    EmscriptenVisibilityChangeEvent status;
    if (emscripten_get_visibility_status(&status) == EMSCRIPTEN_RESULT_SUCCESS)
        hidden_ = status.hidden != 0;
    emscripten_set_visibilitychange_callback(this, EM_FALSE, &PageLifecycle::OnVisibility);
    CatchBack();
}

PageLifecycle::~PageLifecycle() {
    emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, nullptr);
    ReleaseBack();
}

int PageLifecycle::OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* self) {
    static_cast<PageLifecycle*>(self)->hidden_ = event->hidden != 0;
    return EM_FALSE;
}

void PageLifecycle::Leave() {
    GoBackOut();
}

bool PageLifecycle::TakeBack() {
    return TakeBackPresses() > 0;
}

void PageLifecycle::CanvasSize(int& width, int& height) {
    double cssWidth = 0.0;
    double cssHeight = 0.0;
    emscripten_get_element_css_size(kCanvas, &cssWidth, &cssHeight);
    width = std::max(1, static_cast<int>(std::lround(cssWidth)));
    height = std::max(1, static_cast<int>(std::lround(cssHeight)));
}

SafeAreaInsets PageLifecycle::SafeArea() {
    float insets[4] = {};
    ReadSafeAreaInsets(insets);
    return {insets[0], insets[1], insets[2], insets[3]};
}

}  // namespace Halbrook::Web
