// How many drawn pixels a page gives each CSS pixel. A phone's screen has up to three or four
// device pixels per CSS pixel, and filling every one of them costs a phone's GPU (and a
// software one) more than the picture gains: the drawing starts at no more than kMaxRatio, and
// steps down towards one drawn pixel per CSS pixel while frames keep coming late. It never steps
// back up within a visit, so the picture does not swing between sharp and soft.
#pragma once

namespace Halbrook {

class DrawResolution {
  public:
    static constexpr double kMaxRatio = 2.0;
    static constexpr double kStep = 0.5;
    // Frames are judged in groups this long; a group whose frames last longer on average than
    // kLateSeconds (under 45 a second) is late.
    static constexpr int kFramesJudged = 45;
    static constexpr double kLateSeconds = 1.0 / 45.0;
    // A frame this long is a hitch (a page coming back, loading), not the drawing's cost.
    static constexpr double kHitchSeconds = 0.25;

    explicit DrawResolution(double devicePixelRatio);

    double Ratio() const { return ratio_; }
    // A frame that lasted `seconds` of real time has been drawn; returns whether the ratio
    // changed.
    bool FrameDrawn(double seconds);

  private:
    double ratio_;
    double lowest_;
    int frames_ = 0;
    double seconds_ = 0.0;
};

}  // namespace Halbrook
