#include "platform/desktop/gl_renderer.h"

#include <GLES3/gl3.h>

#include <stdexcept>

#include "platform/desktop/frame_builder.h"
#include "platform/desktop/primitive_meshes.h"

namespace Halbrook::Desktop {
namespace {

// How much of a surface's colour shows in full shadow.
constexpr float kAmbient = 0.5f;
// Taken from the frame builder so that the texture and the shadow viewport share its constant.
constexpr int kShadowMapSize = FrameBuilder::kShadowMapSize;
// Metres between the taps of a soft shadow's filter.
constexpr float kSoftStep = 0.035f;

// The sky's gradient in a program that draws it or fades into it: the haze at the horizon
// under `horizonName`, the blue overhead as uZenithColor.
void SetSkyColors(const GlProgram& program, const char* horizonName, const SkyData& sky) {
    const Color& h = sky.horizonColor;
    const Color& z = sky.zenithColor;
    glUniform3f(program.Uniform(horizonName), h.r, h.g, h.b);
    glUniform3f(program.Uniform("uZenithColor"), z.r, z.g, z.b);
}

// With a buffer bound, glVertexAttribPointer reads its pointer argument as a byte offset into that
// buffer.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

// Needs a current GL context. Mesh vertices are uploaded once here, while the instance and overlay
// buffers get just a name and are filled while drawing.
GlRenderer::GlRenderer(ShaderDialect dialect)
    : meshProgram_(std::make_unique<GlProgram>(MeshProgramSource(), dialect)),
      depthProgram_(std::make_unique<GlProgram>(DepthProgramSource(), dialect)),
      overlayProgram_(std::make_unique<GlProgram>(OverlayProgramSource(), dialect)),
      skyProgram_(std::make_unique<GlProgram>(SkyProgramSource(), dialect)) {
    glGenBuffers(1, &instanceBuffer_);
    // The index is the Primitive's enum value, and the frame's batches are indexed the same way,
    // so both arrays must keep that order.
    for (std::size_t p = 0; p < meshes_.size(); ++p) {
        const std::vector<MeshVertex> vertices = BuildPrimitiveMesh(static_cast<Primitive>(p));
        Mesh& mesh = meshes_[p];
        mesh.vertexCount = static_cast<int>(vertices.size());
        glGenVertexArrays(1, &mesh.vao);
        glBindVertexArray(mesh.vao);
        glGenBuffers(1, &mesh.vbo);
        glBindBuffer(GL_ARRAY_BUFFER, mesh.vbo);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)),
                     vertices.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex), Offset(0));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                              Offset(offsetof(MeshVertex, normal)));
        // Attributes 2 to 5 are an instance's position, scale, rotation and colour, and a divisor
        // of 1 moves them on once per instance instead of once per vertex. Their pointers are left
        // to BindInstances, because the place in the shared buffer changes from draw to draw.
        for (GLuint attribute = 2; attribute <= 5; ++attribute) {
            glEnableVertexAttribArray(attribute);
            glVertexAttribDivisor(attribute, 1);
        }
    }

    // Has no attributes: the sky is drawn without a vertex buffer, but a vertex array is still
    // bound for its draw call.
    glGenVertexArrays(1, &skyVao_);
    glGenVertexArrays(1, &overlayVao_);
    glBindVertexArray(overlayVao_);
    glGenBuffers(1, &overlayBuffer_);
    // The attribute pointers below record the buffer bound at this moment, so DrawOverlay can
    // refill it without setting them again.
    glBindBuffer(GL_ARRAY_BUFFER, overlayBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex), Offset(0));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(OverlayVertex),
                          Offset(offsetof(OverlayVertex, color)));
    glBindVertexArray(0);

    glGenTextures(1, &shadowTexture_);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0,
                 GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling then returns the outcome of a depth comparison, not the stored depth: a reference
    // at or nearer than the map's value passes.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenFramebuffers(1, &shadowFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
    const GLenum none = GL_NONE;
    // The framebuffer has depth and no colour attachment, so drawing to and reading from colour
    // are both switched off.
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    // Asked before the default framebuffer is bound again, since the check is about whichever one
    // is bound.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        throw std::runtime_error("the shadow map's framebuffer is incomplete (status " +
                                 std::to_string(status) + ")");
    }
}

// The context must still be current here, and also for the programs, which their unique_ptr
// members release after this body.
GlRenderer::~GlRenderer() {
    for (Mesh& mesh : meshes_) {
        glDeleteVertexArrays(1, &mesh.vao);
        glDeleteBuffers(1, &mesh.vbo);
    }
    glDeleteBuffers(1, &instanceBuffer_);
    glDeleteVertexArrays(1, &skyVao_);
    glDeleteVertexArrays(1, &overlayVao_);
    glDeleteBuffers(1, &overlayBuffer_);
    glDeleteFramebuffers(1, &shadowFramebuffer_);
    glDeleteTextures(1, &shadowTexture_);
}

RenderStats GlRenderer::Draw(const FrameData& frame, int width, int height, unsigned framebuffer) {
    RenderStats stats;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    viewportHeight_ = height;
    // Nothing is read back from GL: the widget layer's pass leaves its state as it is.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    const Color& haze = frame.sky.horizonColor;
    glClearColor(haze.r, haze.g, haze.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!frame.hasCamera) return stats;

    UploadInstances(frame);
    // The camera's view is mirrored in z, so faces that wind counter-clockwise in the world
    // wind clockwise on the screen.
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    if (frame.light.shadows != ShadowMode::None) {
        DrawShadowMap(frame, stats);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(0, 0, width, height);
    }
    DrawSky(frame, stats);
    DrawMeshes(frame, stats);
    DrawOverlay(frame, stats);
    glBindVertexArray(0);
    return stats;
}

// Lays the batches end to end and notes each start, counted in instances. Batches of 3, 0 and 5
// start at 0, 3 and 3; at 56 bytes an instance the last is copied to byte 168.
void GlRenderer::UploadInstances(const FrameData& frame) {
    std::size_t total = 0;
    for (std::size_t p = 0; p < frame.batches.size(); ++p) {
        batchOffsets_[p] = total;
        total += frame.batches[p].instances.size();
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // A fresh store each frame lets the driver keep drawing from the last one meanwhile.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(total * sizeof(MeshInstance)), nullptr,
                 GL_STREAM_DRAW);
    for (std::size_t p = 0; p < frame.batches.size(); ++p) {
        const auto& instances = frame.batches[p].instances;
        if (instances.empty()) continue;
        glBufferSubData(
            GL_ARRAY_BUFFER, static_cast<GLintptr>(batchOffsets_[p] * sizeof(MeshInstance)),
            static_cast<GLsizeiptr>(instances.size() * sizeof(MeshInstance)), instances.data());
    }
}

// Points the mesh's instance attributes at instance `first` of batch p, because the draw calls
// used here cannot start at a later instance themselves. With a batch offset of 3 and first = 2,
// base is 5 * 56 = 280 and the rotations begin at byte 304. UploadInstances must have run for this
// frame, and the vertex array is bound first because it is what stores the pointers.
void GlRenderer::BindInstances(const Mesh& mesh, std::size_t p, std::size_t first) {
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const std::size_t base = (batchOffsets_[p] + first) * sizeof(MeshInstance);
    const GLsizei stride = sizeof(MeshInstance);
    glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, stride,
                          Offset(base + offsetof(MeshInstance, position)));
    glVertexAttribPointer(3, 3, GL_FLOAT, GL_FALSE, stride,
                          Offset(base + offsetof(MeshInstance, scale)));
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride,
                          Offset(base + offsetof(MeshInstance, rotation)));
    glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, stride,
                          Offset(base + offsetof(MeshInstance, color)));
}

void GlRenderer::DrawShadowMap(const FrameData& frame, RenderStats& stats) {
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glViewport(0, 0, kShadowMapSize, kShadowMapSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    // Both faces cast (a plane has only one), pushed back a little against self-shadowing.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // The first value grows with a face's slope as seen from the light; the second is a constant
    // step that also covers faces square to it.
    glPolygonOffset(2.0f, 4.0f);
    depthProgram_->Use();
    glUniformMatrix4fv(depthProgram_->Uniform("uLightViewProjection"), 1, GL_FALSE,
                       frame.light.viewProjection.data());
    for (std::size_t p = 0; p < frame.batches.size(); ++p) {
        const PrimitiveBatch& batch = frame.batches[p];
        if (batch.ShadowCount() == 0) continue;
        // Starts at 0 to take in the casters outside the view. With 4 shadow-only instances, 10
        // visible casters and 20 in total, this pass draws 0 to 13 and DrawMeshes draws 4 to 19.
        BindInstances(meshes_[p], p, 0);
        glDrawArraysInstanced(GL_TRIANGLES, 0, meshes_[p].vertexCount,
                              static_cast<GLsizei>(batch.ShadowCount()));
        ++stats.drawCalls;
    }
    // Left on, the offset would push the depths of the mesh pass back as well.
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlRenderer::DrawSky(const FrameData& frame, RenderStats& stats) {
    // Behind everything: neither tested against nor written to the depth buffer.
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    skyProgram_->Use();
    glUniform1f(skyProgram_->Uniform("uHorizonY"), frame.sky.horizonY);
    SetSkyColors(*skyProgram_, "uHorizonColor", frame.sky);
    glBindVertexArray(skyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    glDepthMask(GL_TRUE);
    glEnable(GL_DEPTH_TEST);
}

void GlRenderer::DrawMeshes(const FrameData& frame, RenderStats& stats) {
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    meshProgram_->Use();
    glUniformMatrix4fv(meshProgram_->Uniform("uViewProjection"), 1, GL_FALSE,
                       frame.viewProjection.data());
    glUniformMatrix4fv(meshProgram_->Uniform("uLightViewProjection"), 1, GL_FALSE,
                       frame.light.viewProjection.data());
    const Vec3 direction = frame.light.direction.Normalized();
    glUniform3f(meshProgram_->Uniform("uLightDirection"), direction.x, direction.y, direction.z);
    const Color& c = frame.light.color;
    const float intensity = frame.light.intensity;
    glUniform3f(meshProgram_->Uniform("uLightColor"), c.r * intensity, c.g * intensity,
                c.b * intensity);
    glUniform1f(meshProgram_->Uniform("uAmbient"), kAmbient);
    SetSkyColors(*meshProgram_, "uFogColor", frame.sky);
    glUniform1f(meshProgram_->Uniform("uHorizonY"), frame.sky.horizonY);
    glUniform1f(meshProgram_->Uniform("uViewportHeight"), static_cast<float>(viewportHeight_));
    const Vec3 eye = frame.sky.cameraPosition;
    glUniform3f(meshProgram_->Uniform("uCameraPosition"), eye.x, eye.y, eye.z);
    glUniform2f(meshProgram_->Uniform("uFogRange"), frame.sky.fogStart, frame.sky.fogEnd);
    // Off the surface by two texels, past the map's steps; a soft filter's outer taps reach
    // further over a sloping surface, so it lifts the point by its reach too.
    const float softReach = frame.light.shadows == ShadowMode::Soft ? 1.5f * kSoftStep : 0.0f;
    glUniform1f(meshProgram_->Uniform("uShadowNormalOffset"),
                2.0f * frame.light.shadowTexel + softReach);
    glUniform1i(meshProgram_->Uniform("uShadowMode"), static_cast<int>(frame.light.shadows));
    const Vec2 extent = frame.light.shadowExtent;
    glUniform2f(meshProgram_->Uniform("uSoftStep"), extent.x > 0.0f ? kSoftStep / extent.x : 0.0f,
                extent.y > 0.0f ? kSoftStep / extent.y : 0.0f);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glUniform1i(meshProgram_->Uniform("uShadowMap"), 0);
    if (frame.light.shadows != shadowFilter_ && frame.light.shadows != ShadowMode::None) {
        // Soft shadows compare four texels per tap and blend them: hardware filtering.
        const GLint filter = frame.light.shadows == ShadowMode::Soft ? GL_LINEAR : GL_NEAREST;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        shadowFilter_ = frame.light.shadows;
    }
    for (std::size_t p = 0; p < frame.batches.size(); ++p) {
        const PrimitiveBatch& batch = frame.batches[p];
        if (batch.ViewCount() == 0) continue;
        BindInstances(meshes_[p], p, batch.ViewStart());
        glDrawArraysInstanced(GL_TRIANGLES, 0, meshes_[p].vertexCount,
                              static_cast<GLsizei>(batch.ViewCount()));
        ++stats.drawCalls;
        stats.instances += batch.ViewCount();
    }
}

// Draws lines and particles over the finished meshes in the order they were added, which is also
// the order they blend in. The depth test is still on, so nearer meshes hide them.
void GlRenderer::DrawOverlay(const FrameData& frame, RenderStats& stats) {
    if (frame.overlay.empty()) return;
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Particles do not write depth, so one cannot cut out another that is drawn later behind it.
    glDepthMask(GL_FALSE);
    overlayProgram_->Use();
    glUniformMatrix4fv(overlayProgram_->Uniform("uViewProjection"), 1, GL_FALSE,
                       frame.viewProjection.data());
    glBindVertexArray(overlayVao_);
    glBindBuffer(GL_ARRAY_BUFFER, overlayBuffer_);
    // Replaces the whole store each frame, so the overlay can grow or shrink freely.
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(frame.overlay.size() * sizeof(OverlayVertex)),
                 frame.overlay.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(frame.overlay.size()));
    ++stats.drawCalls;
    stats.overlayVertices = frame.overlay.size();
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace Halbrook::Desktop
