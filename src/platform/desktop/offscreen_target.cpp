/*
 * Keeps a framebuffer with its own colour and depth storage, and copies its colour back to memory.
 * A caller draws into Framebuffer() and then calls Read, which turns GL's bottom-up rows into a
 * top-down image.
 */
#include "platform/desktop/offscreen_target.h"

#include <GLES3/gl3.h>

#include <cstring>
#include <stdexcept>
#include <string>

namespace Halbrook::Desktop {

OffscreenTarget::OffscreenTarget(int width, int height) : width_(width), height_(height) {
    glGenRenderbuffers(1, &color_);
    glBindRenderbuffer(GL_RENDERBUFFER, color_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    // Unbound before the status is judged, so the window's framebuffer is bound again on failure
    // too.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        // A constructor that throws gets no destructor call, so the GL objects are released here.
        glDeleteFramebuffers(1, &framebuffer_);
        glDeleteRenderbuffers(1, &color_);
        glDeleteRenderbuffers(1, &depth_);
        throw std::runtime_error("cannot draw off screen at " + std::to_string(width) + "x" +
                                 std::to_string(height) + " (framebuffer status " +
                                 std::to_string(status) + ")");
    }
}

OffscreenTarget::~OffscreenTarget() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &color_);
    glDeleteRenderbuffers(1, &depth_);
}

RgbaImage OffscreenTarget::Read() const {
    RgbaImage image;
    image.width = width_;
    image.height = height_;
    // Widened before multiplying, so the byte count is not computed in int.
    image.pixels.resize(static_cast<std::size_t>(width_) * height_ * 4);
    // This framebuffer stays bound after the call.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    // Rows are packed without padding, matching the width * 4 stride used below.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL's rows start at the bottom.
    const std::size_t row = static_cast<std::size_t>(width_) * 4;
    std::vector<std::uint8_t> swap(row);
    // Swaps rows from the outside in. With 5 rows, 0 trades with 4 and 1 with 3, while the middle
    // row 2 stays put.
    for (int y = 0; y < height_ / 2; ++y) {
        std::uint8_t* top = image.pixels.data() + y * row;
        std::uint8_t* bottom = image.pixels.data() + (height_ - 1 - y) * row;
        std::memcpy(swap.data(), top, row);
        std::memcpy(top, bottom, row);
        std::memcpy(bottom, swap.data(), row);
    }
    return image;
}

}  // namespace Halbrook::Desktop
