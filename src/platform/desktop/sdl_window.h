// The game's window on SDL2: an OpenGL 3.3 core context (or OpenGL ES 3.0, which is WebGL 2 on a
// browser page), double-buffered with vsync, resizable, high-DPI aware, with a fullscreen toggle.
// Owns SDL's video subsystem for its lifetime.
#pragma once

#include <string>

struct SDL_Window;

namespace Halbrook::Desktop {

struct WindowSettings {
    std::string title = "Halbrook";
    int width = 540;  // window points; portrait 9:16
    int height = 960;
    bool vsync = true;
    bool hidden = false;    // for drawing off screen only (screenshots)
    bool openGlEs = false;  // an OpenGL ES 3.0 context in place of OpenGL 3.3 core
};

class SdlWindow {
  public:
    // Throws DisplayError when there is no display or no context of the version asked for.
    explicit SdlWindow(const WindowSettings& settings);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* Handle() const { return window_; }
    void* GlContext() const { return context_; }
    // Window points (what mouse events use) and drawable pixels (more on a high-DPI screen).
    void WindowSize(int& width, int& height) const;
    void DrawableSize(int& width, int& height) const;
    // Fills the display (the desktop's own mode), or goes back to the window as it was. On a
    // display without a window manager SDL reports the display's size for a window that keeps
    // its own, and keeps reporting it after leaving: leaving asks for the window's old size
    // again, so what the game draws and the window it shows in agree once more.
    void ToggleFullscreen();
    void Swap();

  private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    // The window's size in points before it went fullscreen.
    int windowedWidth_ = 0;
    int windowedHeight_ = 0;
};

}  // namespace Halbrook::Desktop
