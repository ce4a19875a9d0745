// The front end of a game without a window: nothing to poll, draw or wait for, a screen of a
// fixed size, and a clock on which every frame lasts the same fixed time. Frames run as fast
// as the machine goes.
#pragma once

#include "platform/runtime/front_end.h"

namespace Halbrook {

class HeadlessFrontEnd final : public FrontEnd {
  public:
    HeadlessFrontEnd(float frameSeconds, ScreenSize screen)
        : frameSeconds_(frameSeconds), screen_(screen) {}

    State Poll() override { return State::Running; }
    float FrameSeconds() override { return frameSeconds_; }
    ScreenSize Screen() override { return screen_; }
    // No device: without a replay the game gets no input.
    void FillInput(int64_t, const Scene&, InputState&) override {}
    void SceneLoaded(Scene&) override {}
    void Draw(Scene&) override {}
    bool Present(int64_t) override { return true; }
    void Pace(std::optional<double>) override {}

  private:
    float frameSeconds_;
    ScreenSize screen_;
};

}  // namespace Halbrook
