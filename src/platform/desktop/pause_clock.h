// Real frame time for the windowed loop, which stops while the window is minimised or has lost
// the focus (as a phone stops an app in the background). The first frame after a pause lasts
// as long as the frame before it did, so game time resumes without a jump.
#pragma once

namespace Halbrook::Desktop {

class PauseClock {
  public:
    static constexpr double kFirstFrame = 1.0 / 60.0;

    void SetMinimized(bool minimized);
    void SetFocused(bool focused);
    bool Paused() const { return minimized_ || !focused_; }

    // Seconds since the previous frame at `now` (seconds on any steady clock). The first frame
    // lasts kFirstFrame, the first after a pause as long as the one before the pause.
    double Tick(double now);

  private:
    void NotePause();

    bool minimized_ = false;
    bool focused_ = true;
    bool started_ = false;
    bool pausedSinceTick_ = false;
    double last_ = 0.0;
    double lastDelta_ = kFirstFrame;
};

}  // namespace Halbrook::Desktop
