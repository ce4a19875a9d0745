// Plays a replay script back as the session's input. Every event holds for its own frame
// only, except tilt, which holds until the next tilt (before the first tilt the accelerometer
// reads zero), the device, which holds until the next device (before the first, the desktop),
// the frame time, which holds until the next time, and the screen, which holds until the next
// screen. The state written depends on
// the frame alone, never on which frames were filled before, except the mouse position, which keeps
// the last position given (the pointer stays where it was).
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/input/input_source.h"
#include "platform/input/replay_script.h"

namespace Halbrook {

class ReplaySource final : public IInputSource {
  public:
    explicit ReplaySource(ReplayScript script);

    // Clears the frame's events, then writes those of `frame`: touches in file order, mouse
    // flags and position, clicks, the back button, a focus loss, and the tilt and device in
    // force.
    void Fill(int64_t frame, InputState& state) override;

    // The time in force at `frame`: that of the last time event at or before it.
    std::optional<float> FrameSeconds(int64_t frame) const override;
    // The screen in force at `frame`: that of the last screen event at or before it.
    std::optional<RecordedScreen> Screen(int64_t frame) const override;

    // The frame of the script's last event; -1 for an empty script.
    int64_t LastFrame() const { return script_.LastFrame(); }

  private:
    ReplayScript script_;
    // Each tilt's frame and vector, in frame order.
    std::vector<std::pair<int64_t, Vec3>> tilts_;
    // Each device's frame and whether it is a touch screen, in frame order.
    std::vector<std::pair<int64_t, bool>> devices_;
    // Each frame time's frame and seconds, in frame order.
    std::vector<std::pair<int64_t, float>> times_;
    // Each screen's frame and shape, in frame order.
    std::vector<std::pair<int64_t, RecordedScreen>> screens_;
};

}  // namespace Halbrook
