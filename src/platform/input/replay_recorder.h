// Writes a session's input as a replay script (format in replay_event.h), one frame at a
// time, so that replaying the file fills every frame's state as it was and plays each frame for
// the time it lasted. Only frames with something to say get lines; the frame time, the tilt and
// the device, and the screen are written when they differ (numbers bit for bit) from the ones in
// force (no time, zero tilt, the desktop and no screen before the first). Within a frame the lines
// come in a fixed order: time, screen, tilt, device, touches in list order, mouse down, held, up,
// clicks, text, back, focus lost. The stream is flushed after each frame that wrote lines, so a
// session that crashes leaves its replay up to the last frame.
//
// An event the format cannot carry (a non-finite number, an object name that is empty, has
// blanks at either end, or holds `#` or a line break) is left out with an error logged, as the
// replay would otherwise be refused or play something else.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>

#include "platform/core/vec3.h"
#include "platform/input/input_state.h"
#include "platform/input/replay_event.h"

namespace Halbrook {

class ReplayRecorder {
  public:
    explicit ReplayRecorder(std::ostream& out) : out_(out) {}

    // `frameSeconds` is how long the frame lasts. Frames must increase from one call to the
    // next; throws std::invalid_argument otherwise.
    void Record(int64_t frame, const InputState& state, float frameSeconds);

  private:
    // Writes the event's line, or logs why it cannot be written. Returns whether it wrote.
    bool Write(const ReplayEvent& event);

    std::ostream& out_;
    int64_t lastFrame_ = -1;
    Vec3 tilt_;
    bool touchScreen_ = false;
    std::optional<float> seconds_;
    std::optional<RecordedScreen> screen_;
};

}  // namespace Halbrook
