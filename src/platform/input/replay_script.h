// An input replay read from text: one event per line (format in replay_event.h), frames
// counted from 0 at the start of the session, never decreasing. `#` starts a comment, whole
// line or trailing; blank lines are skipped. Several events may share a frame; their touches,
// in file order, form that frame's touch list (index 0 first).
//
// Nothing is guessed: a line that does not read exactly is refused with a ReplayError naming
// file and line. That covers unknown events, phases and actions, wrong argument counts,
// numbers that do not parse fully or are not finite, negative frame times, negative,
// decreasing or far-off frames (beyond kLastPlayableFrame), and a frame that says two
// different things: a second tilt, time, back, focus loss or device, the same mouse action
// twice, or mouse events at different positions (a frame has one mouse position). A line longer
// than kMaxLineLength, a frame of more than kMaxEventsPerFrame events and a typed text longer
// than kMaxTypedText are refused too, so a replay of any size is read in little time and memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "platform/input/replay_event.h"

namespace Halbrook {

class ReplayScript {
  public:
    // A day at 240 frames a second: a later frame is refused, as the session would play it
    // for days before it came (and its frame count would no longer fit the game's counters).
    static constexpr int64_t kLastPlayableFrame = int64_t{24} * 3600 * 240;
    // The longest line read; a longer one is refused before the rest of it is read.
    static constexpr std::size_t kMaxLineLength = 4096;
    // The most events one frame may hold (ten fingers and a mouse need a few dozen).
    static constexpr std::size_t kMaxEventsPerFrame = 256;
    // The most characters a text event types into a field.
    static constexpr std::size_t kMaxTypedText = 1024;

    // Throws ReplayError when the file cannot be read or a line is refused.
    static ReplayScript Load(const std::string& path);
    // `sourceName` names the text in errors, usually its file name.
    static ReplayScript Parse(std::istream& in, const std::string& sourceName);

    // In file order, which is frame order.
    const std::vector<ReplayEvent>& Events() const { return events_; }
    // The frame of the last event; -1 for a script without events.
    int64_t LastFrame() const { return events_.empty() ? -1 : events_.back().frame; }

  private:
    std::vector<ReplayEvent> events_;
};

}  // namespace Halbrook
