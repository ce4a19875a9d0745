// A framebuffer of its own to draw a frame into and read it back: screenshots do not depend on
// the window being on screen, uncovered or even shown.
#pragma once

#include "platform/desktop/png_file.h"

namespace Halbrook::Desktop {

class OffscreenTarget {
  public:
    // Needs a current GL context; throws std::runtime_error when the driver refuses the size.
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    unsigned Framebuffer() const { return framebuffer_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // What was drawn, top row first.
    RgbaImage Read() const;

  private:
    int width_;
    int height_;
    unsigned framebuffer_ = 0;
    unsigned color_ = 0;
    unsigned depth_ = 0;
};

}  // namespace Halbrook::Desktop
