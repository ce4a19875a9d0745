/*
 * Measures frame time and remembers a pause that begins between ticks, even one already over, so
 * that the next Tick repeats the last delta instead of measuring the gap.
 */
#include "platform/desktop/pause_clock.h"

namespace Halbrook::Desktop {

void PauseClock::SetMinimized(bool minimized) {
    minimized_ = minimized;
    NotePause();
}

void PauseClock::SetFocused(bool focused) {
    focused_ = focused;
    NotePause();
}

void PauseClock::NotePause() {
    if (Paused()) pausedSinceTick_ = true;
}

double PauseClock::Tick(double now) {
    if (started_ && !pausedSinceTick_) lastDelta_ = now - last_;
    started_ = true;
    pausedSinceTick_ = false;
    last_ = now;
    return lastDelta_;
}

}  // namespace Halbrook::Desktop
