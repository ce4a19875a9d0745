/*
 * Opens the SDL window with its OpenGL context and takes both down again. The constructor runs in
 * a fixed order: video subsystem, driver check, context attributes, window, context, swap
 * interval. The destructor does not run when a constructor throws, so each failure after the init
 * undoes the earlier steps itself before it throws DisplayError.
 */
#include "platform/desktop/sdl_window.h"

#include <SDL.h>

#include <string>

#include "platform/core/log.h"
#include "platform/desktop/display_error.h"

namespace Halbrook::Desktop {

SdlWindow::SdlWindow(const WindowSettings& settings) {
    // "0" keeps high-DPI drawing enabled; it is set before the video subsystem starts so that the
    // subsystem sees it.
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw DisplayError(std::string("no display to open a window on (") + SDL_GetError() + ")");
    }
    // Without a display SDL falls back to drawing off screen, where nobody sees the window; that
    // counts as no display unless it was asked for by name (SDL_VIDEODRIVER).
    const std::string driver = SDL_GetCurrentVideoDriver();
    const char* requested = SDL_getenv("SDL_VIDEODRIVER");
    // "dummy" picked by SDL itself is refused, but with SDL_VIDEODRIVER=dummy the names match and
    // the window opens.
    if ((driver == "offscreen" || driver == "dummy") &&
        (requested == nullptr || driver != requested)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw DisplayError("no display to open a window on (only SDL's " + driver + " driver)");
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, settings.openGlEs
                                                         ? SDL_GL_CONTEXT_PROFILE_ES
                                                         : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, settings.openGlEs ? 0 : 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, settings.width, settings.height,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                                   (settings.hidden ? SDL_WINDOW_HIDDEN : 0));
    if (window_ == nullptr) {
        // Copied before the cleanup, whose SDL calls could replace the error text.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw DisplayError("cannot open a window (" + reason + ")");
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        const std::string reason = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw DisplayError(std::string("the display has no ") +
                           (settings.openGlEs ? "OpenGL ES 3.0" : "OpenGL 3.3 core") +
                           " context (" + reason + ")");
    }
    SDL_GL_MakeCurrent(window_, context_);
    // Adaptive vsync where the driver has it, else plain vsync; a refusal only costs tearing.
    if (settings.vsync && SDL_GL_SetSwapInterval(-1) != 0 && SDL_GL_SetSwapInterval(1) != 0) {
        Log::Warning(std::string("no vsync: ") + SDL_GetError());
    }
    // Set explicitly, because a driver may start with vsync on.
    if (!settings.vsync) SDL_GL_SetSwapInterval(0);
}

SdlWindow::~SdlWindow() {
    // Reverse order of creation: the context belongs to the window, and the window to the video
    // subsystem.
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlWindow::WindowSize(int& width, int& height) const {
    SDL_GetWindowSize(window_, &width, &height);
}

void SdlWindow::DrawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

void SdlWindow::ToggleFullscreen() {
    // The desktop flag includes SDL's plain fullscreen bit, so this is true for either kind of
    // fullscreen.
    const bool fullscreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (!fullscreen) {
        // Must be read before the switch, after which the size reported is the display's.
        WindowSize(windowedWidth_, windowedHeight_);
        SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
}

void SdlWindow::Swap() {
    SDL_GL_SwapWindow(window_);
}

}  // namespace Halbrook::Desktop
