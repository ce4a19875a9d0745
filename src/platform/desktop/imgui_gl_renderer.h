// Draws Dear ImGui's triangles with OpenGL ES 3.0 / WebGL 2 calls only, reading nothing back
// from GL: each frame it sets the state its pass needs (blending, scissor, no depth or culling)
// and leaves it so; the scene's renderer sets its own at the start of each of its passes. On a
// page every read of GL state waits for the GPU process, so a frame makes none.
#pragma once

#include <memory>

#include "platform/desktop/gl_program.h"

struct ImDrawData;

namespace Halbrook::Desktop {

class ImGuiGlRenderer {
  public:
    // Needs the GL context current and ImGui's context made; takes over its font atlas.
    explicit ImGuiGlRenderer(ShaderDialect dialect);
    ~ImGuiGlRenderer();
    ImGuiGlRenderer(const ImGuiGlRenderer&) = delete;
    ImGuiGlRenderer& operator=(const ImGuiGlRenderer&) = delete;

    // Uploads the font atlas ImGui built (once, before the first frame's widgets).
    void UploadFonts();
    // Draws into the bound framebuffer; returns the draw calls made.
    int Draw(const ImDrawData& data);

  private:
    GlProgram program_;
    int projection_ = -1;
    int texture_ = -1;
    unsigned vao_ = 0;
    unsigned vertexBuffer_ = 0;
    unsigned indexBuffer_ = 0;
    unsigned fontTexture_ = 0;
};

}  // namespace Halbrook::Desktop
