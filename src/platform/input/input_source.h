// Where a frame's input comes from: the device, or a replay of a recorded session.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/input/input_state.h"
#include "platform/input/recorded_screen.h"

namespace Halbrook {

class IInputSource {
  public:
    virtual ~IInputSource() = default;
    // Writes the input of `frame` (counted from 0 at the start of the session) into `state`.
    virtual void Fill(int64_t frame, InputState& state) = 0;
    // How long `frame` lasted when it was recorded; nothing when the source does not say (the
    // device's frames last what the front end's clock says).
    virtual std::optional<float> FrameSeconds(int64_t /*frame*/) const { return std::nullopt; }
    // The screen `frame` was played on when it was recorded; nothing when the source does not
    // say (the game plays on the front end's screen).
    virtual std::optional<RecordedScreen> Screen(int64_t /*frame*/) const { return std::nullopt; }
};

}  // namespace Halbrook
