// One thing an audio event does when it is posted.
#pragma once

#include <array>
#include <string>

namespace Halbrook {

enum class EventActionKind { Play, Stop, StopAll, Mute, Unmute, Pause, Resume };
inline constexpr std::array<const char*, 7> kEventActionNames = {
    "play", "stop", "stopAll", "mute", "unmute", "pause", "resume"};

struct EventAction {
    EventActionKind kind = EventActionKind::Play;
    // Play, Stop: the sound; Mute, Unmute, Pause, Resume: the bus. Empty for StopAll.
    std::string target;
};

}  // namespace Halbrook
