// Dear ImGui on the game's window: its SDL2 backend for input, our own GL renderer for its
// triangles (one that reads no GL state back), and the game's font (a TTF from Debian's font
// packages) baked at a few sizes, so that any text size draws from the nearest one above it.
#pragma once

#include <memory>
#include <vector>

#include "platform/desktop/shader_sources.h"

struct SDL_Window;
struct ImFont;
union SDL_Event;

namespace Halbrook::Desktop {

class ImGuiGlRenderer;

class ImGuiLayer {
  public:
    // Needs the window's GL context current, whose shaders are written in `dialect`; throws
    // std::runtime_error when a backend fails.
    ImGuiLayer(SDL_Window* window, void* glContext, ShaderDialect dialect);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    void HandleEvent(const SDL_Event& event);
    // A text field has the keyboard.
    bool WantsKeyboard() const;

    void BeginFrame();
    // Draws what was built since BeginFrame; returns the draw calls that took.
    int EndFrame();

    // The baked font to draw text of `size` window points with.
    ImFont* FontFor(float size) const;

  private:
    void AddFonts();

    std::unique_ptr<ImGuiGlRenderer> renderer_;
    std::vector<ImFont*> fonts_;  // smallest first
};

}  // namespace Halbrook::Desktop
