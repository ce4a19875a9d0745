#include "platform/runtime/draw_resolution.h"

#include <algorithm>
#include <cmath>

namespace Halbrook {

DrawResolution::DrawResolution(double devicePixelRatio) {
    const double device =
        std::isfinite(devicePixelRatio) && devicePixelRatio > 0.0 ? devicePixelRatio : 1.0;
    ratio_ = std::min(device, kMaxRatio);
    lowest_ = std::min(device, 1.0);
}

bool DrawResolution::FrameDrawn(double seconds) {
    if (!(seconds > 0.0) || seconds >= kHitchSeconds || ratio_ <= lowest_) return false;
    seconds_ += seconds;
    if (++frames_ < kFramesJudged) return false;
    const bool late = seconds_ / frames_ > kLateSeconds;
    frames_ = 0;
    seconds_ = 0.0;
    if (!late) return false;
    ratio_ = std::max(lowest_, ratio_ - kStep);
    return true;
}

}  // namespace Halbrook
