/*
 * Turns a scene into one picture by building its frame data, drawing that with OpenGL and painting
 * the widgets over it through ImGui.
 */
#include "platform/desktop/desktop_view.h"

#include "platform/desktop/sdl_window.h"

namespace Halbrook::Desktop {

DesktopView::DesktopView(const SdlWindow& window, const GameScreen& screen, ShaderDialect dialect)
    : screen_(screen),
      renderer_(dialect),
      imgui_(window.Handle(), window.GlContext(), dialect),
      painter_(imgui_) {}

ViewStats DesktopView::Draw(Scene& scene, unsigned framebuffer, int width, int height) {
    // frame_ is kept between calls and refilled here, so it must be built before the renderer
    // reads it.
    builder_.Build(scene, frame_);
    const RenderStats render = renderer_.Draw(frame_, width, height, framebuffer);
    imgui_.BeginFrame();
    painter_.Paint(scene, screen_);
    // ImGui draws into whatever framebuffer is bound.
    const int widgetDrawCalls = imgui_.EndFrame();
    return {render.drawCalls + widgetDrawCalls, widgetDrawCalls, render.instances};
}

}  // namespace Halbrook::Desktop
