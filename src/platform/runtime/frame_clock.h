// Turns real frame time into this frame's scaled time and its number of fixed steps.
#pragma once

namespace Halbrook {

struct FrameStep {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    int fixedSteps = 0;
};

class FrameClock {
  public:
    // Real time is capped at maxFrameTime, then scaled; the fixed-step accumulator only ever
    // holds scaled time, so a time scale of 0 runs no fixed steps.
    FrameStep Advance(float realDeltaTime, float timeScale);
    void Reset() { accumulator_ = 0.0; }

    static constexpr float kFixedStep = 0.02f;
    static constexpr float kMaxFrameTime = 1.0f / 3.0f;

  private:
    double accumulator_ = 0.0;
};

}  // namespace Halbrook
