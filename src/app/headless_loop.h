// Runs the active scene for a number of frames of a fixed duration, with no window: each frame
// takes its input from a feeder (a replay, or nothing), then runs the engine's frame.
#pragma once

#include <cstdint>
#include <functional>

#include "platform/runtime/engine.h"

namespace Halbrook::App {

class HeadlessLoop {
  public:
    using InputFeeder = std::function<void(int64_t frame, InputState& input)>;

    HeadlessLoop(Engine& engine, float frameSeconds)
        : engine_(engine), frameSeconds_(frameSeconds) {}

    void SetInputFeeder(InputFeeder feeder) { feeder_ = std::move(feeder); }
    // Runs `frames` frames; stops early when the game asks to quit, or when `until` (if
    // given) says so after a frame.
    void Run(int64_t frames, const std::function<bool()>& until = {});

  private:
    Engine& engine_;
    float frameSeconds_;
    InputFeeder feeder_;
};

}  // namespace Halbrook::App
