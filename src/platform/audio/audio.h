// The audio middleware as the game reaches it: named events posted on an object, named
// real-time parameters set globally, and stopping every sound.
#pragma once

#include <string>

namespace Halbrook {

class GameObject;

class IAudio {
  public:
    virtual ~IAudio() = default;
    virtual void PostEvent(const std::string& eventName, GameObject* source) = 0;
    virtual void SetParameter(const std::string& parameterName, float value) = 0;
    virtual void StopAll() = 0;
};

}  // namespace Halbrook
