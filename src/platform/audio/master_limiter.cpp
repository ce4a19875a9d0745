#include "platform/audio/master_limiter.h"

#include <algorithm>

namespace Halbrook {

float MasterLimiter::Next(float bound, float seconds) {
    const float allowed = bound > 0.0f ? std::min(master_, kCeiling / bound) : master_;
    gain_ = allowed < gain_ ? allowed : std::min(allowed, gain_ + master_ * seconds / kRelease);
    return gain_;
}

}  // namespace Halbrook
