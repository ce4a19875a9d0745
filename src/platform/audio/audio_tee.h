// Hands every audio call to two backends in turn: a run that is both recorded (for its report)
// and heard.
#pragma once

#include "platform/audio/audio.h"

namespace Halbrook {

class AudioTee final : public IAudio {
  public:
    AudioTee(IAudio& first, IAudio& second) : first_(first), second_(second) {}

    void PostEvent(const std::string& eventName, GameObject* source) override {
        first_.PostEvent(eventName, source);
        second_.PostEvent(eventName, source);
    }
    void SetParameter(const std::string& parameterName, float value) override {
        first_.SetParameter(parameterName, value);
        second_.SetParameter(parameterName, value);
    }
    void StopAll() override {
        first_.StopAll();
        second_.StopAll();
    }

  private:
    IAudio& first_;
    IAudio& second_;
};

}  // namespace Halbrook
