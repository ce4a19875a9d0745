// Where a frame's input comes from: the device, or a replay of a recorded session.
#pragma once

#include <cstdint>

#include "platform/input/input_state.h"

namespace Halbrook {

class IInputSource {
  public:
    virtual ~IInputSource() = default;
    // Writes the input of `frame` (counted from 0 at the start of the session) into `state`.
    virtual void Fill(int64_t frame, InputState& state) = 0;
};

}  // namespace Halbrook
