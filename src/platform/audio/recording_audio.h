// An audio backend that plays nothing and keeps every call in order, for tests and for the
// headless run, whose report lists the events as they are posted (through the observer).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/audio_call.h"

namespace Halbrook {

class RecordingAudio final : public IAudio {
  public:
    using Observer = std::function<void(const AudioCall&)>;

    void PostEvent(const std::string& eventName, GameObject* source) override;
    void SetParameter(const std::string& parameterName, float value) override;
    void StopAll() override;

    // Hears every call as it is made, after it is recorded. Replaces any earlier observer;
    // an empty function removes it.
    void SetObserver(Observer observer) { observer_ = std::move(observer); }

    // Every call, in the order made.
    const std::vector<AudioCall>& Calls() const { return calls_; }
    // The posted events only, in order.
    std::vector<AudioCall> PostedEvents() const;
    // Names of the posted events, in order.
    std::vector<std::string> PostedEventNames() const;
    // The value `parameterName` was last set to, if it was ever set.
    std::optional<float> LastParameterValue(const std::string& parameterName) const;
    int StopAllCount() const;
    void Clear() { calls_.clear(); }

  private:
    void Record(AudioCall call);

    std::vector<AudioCall> calls_;
    Observer observer_;
};

}  // namespace Halbrook
