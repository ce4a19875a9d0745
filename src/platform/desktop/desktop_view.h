// What the player sees of a scene on the desktop: the 3D frame (built on the CPU, drawn with
// OpenGL) with the widgets drawn over it by Dear ImGui.
#pragma once

#include "platform/desktop/frame_builder.h"
#include "platform/desktop/frame_data.h"
#include "platform/desktop/gl_renderer.h"
#include "platform/desktop/imgui_layer.h"
#include "platform/desktop/widget_painter.h"

union SDL_Event;

namespace Halbrook {
class Scene;
}

namespace Halbrook::Desktop {

class GameScreen;
class SdlWindow;

struct ViewStats {
    int drawCalls = 0;  // the scene's and the widgets'
    int widgetDrawCalls = 0;
    std::size_t instances = 0;
};

class DesktopView {
  public:
    // Needs the window's GL context current, whose shaders are written in `dialect`; throws
    // std::runtime_error when GL or ImGui fail.
    DesktopView(const SdlWindow& window, const GameScreen& screen,
                ShaderDialect dialect = ShaderDialect::Glsl330Core);

    void HandleEvent(const SDL_Event& event) { imgui_.HandleEvent(event); }
    bool WantsKeyboard() const { return imgui_.WantsKeyboard(); }
    // Text typed into the input fields since the last call.
    std::vector<TextEntry> TakeTypedText() { return painter_.TakeTypedText(); }
    // A new scene: the particles and animations of the last one go.
    void SceneChanged() { builder_.Reset(); }

    // Draws `scene` into `framebuffer` (0: the window's) of `width` x `height` pixels.
    ViewStats Draw(Scene& scene, unsigned framebuffer, int width, int height);

  private:
    const GameScreen& screen_;
    GlRenderer renderer_;
    ImGuiLayer imgui_;
    WidgetPainter painter_;
    FrameBuilder builder_;
    FrameData frame_;
};

}  // namespace Halbrook::Desktop
