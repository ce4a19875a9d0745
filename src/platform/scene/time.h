// Game time as the components read it.
#pragma once

#include <cstdint>

namespace Halbrook {

struct Time {
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kMaxFrameTime = 1.0f / 3.0f;

    // Scaled seconds of this frame (kFixedDeltaTime inside a fixed step).
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = kFixedDeltaTime;
    // 0 stops frame-time-driven work, fixed steps and routine waits.
    float timeScale = 1.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    // Frames of the session so far, from 0 for the first frame after the first scene loaded.
    int64_t frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace Halbrook
