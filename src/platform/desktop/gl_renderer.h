// Draws a frame's data with OpenGL, using only what OpenGL 3.3 core shares with OpenGL ES 3.0
// and WebGL 2: the shadow map of the light (a depth texture compared in the shader, clamped to
// its edge), then every primitive as one instanced draw per pass, then lines and particles in
// one blended draw. A frame of the course thus takes a handful of draw calls however many
// pieces it shows.
#pragma once

#include <array>
#include <cstddef>
#include <memory>

#include "platform/desktop/frame_data.h"
#include "platform/desktop/gl_program.h"

namespace Halbrook::Desktop {

struct RenderStats {
    int drawCalls = 0;
    std::size_t instances = 0;  // drawn in the view, not counting the shadow pass
    std::size_t overlayVertices = 0;
};

class GlRenderer {
  public:
    // Needs a current GL context; throws std::runtime_error when a shader fails to build.
    explicit GlRenderer(ShaderDialect dialect);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Clears and draws into `framebuffer` (0: the window's) of `width` x `height` pixels.
    RenderStats Draw(const FrameData& frame, int width, int height, unsigned framebuffer = 0);

  private:
    struct Mesh {
        unsigned vao = 0;
        unsigned vbo = 0;
        int vertexCount = 0;
    };

    void DrawShadowMap(const FrameData& frame, RenderStats& stats);
    void DrawSky(const FrameData& frame, RenderStats& stats);
    void DrawMeshes(const FrameData& frame, RenderStats& stats);
    void DrawOverlay(const FrameData& frame, RenderStats& stats);
    void UploadInstances(const FrameData& frame);
    // Points the instance attributes of `mesh` at `first` instances into the batch of `p`.
    void BindInstances(const Mesh& mesh, std::size_t p, std::size_t first);

    std::unique_ptr<GlProgram> meshProgram_;
    std::unique_ptr<GlProgram> depthProgram_;
    std::unique_ptr<GlProgram> overlayProgram_;
    std::unique_ptr<GlProgram> skyProgram_;
    std::array<Mesh, kPrimitiveNames.size()> meshes_;
    std::array<std::size_t, kPrimitiveNames.size()> batchOffsets_{};
    unsigned instanceBuffer_ = 0;
    unsigned skyVao_ = 0;     // empty: the sky's triangle comes from the vertex index
    int viewportHeight_ = 1;  // pixels of the frame being drawn
    unsigned overlayVao_ = 0;
    unsigned overlayBuffer_ = 0;
    unsigned shadowTexture_ = 0;
    unsigned shadowFramebuffer_ = 0;
    ShadowMode shadowFilter_ = ShadowMode::None;
};

}  // namespace Halbrook::Desktop
