// One call the game made to the audio middleware, as a recording backend keeps it.
#pragma once

#include <string>

namespace Halbrook {

class GameObject;

enum class AudioCallKind { PostEvent, SetParameter, StopAll };

struct AudioCall {
    AudioCallKind kind = AudioCallKind::PostEvent;
    // The event or parameter name; empty for StopAll.
    std::string name;
    // PostEvent: the source object's name when the call was made (empty for no object).
    std::string sourceName;
    // PostEvent: the source object, for telling apart objects of the same name. It may have
    // been destroyed since; compare it, never follow it.
    const GameObject* source = nullptr;
    // SetParameter: the value set.
    float value = 0.0f;
};

}  // namespace Halbrook
