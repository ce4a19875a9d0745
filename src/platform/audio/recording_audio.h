// An audio backend that plays nothing and keeps the latest calls in order, for tests and for
// the headless run, whose report lists the events as they are posted (through the observer).
// It keeps at most its capacity of calls, the oldest going first, in slots made up front:
// recording a call with names no longer than kReservedNameLength allocates nothing. A capacity
// of 0 keeps none, for a run that only observes.
#pragma once

#include <cstddef>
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

    static constexpr std::size_t kDefaultCapacity = 4096;
    // Event, parameter and object names up to this long are kept without allocating.
    static constexpr std::size_t kReservedNameLength = 32;

    explicit RecordingAudio(std::size_t capacity = kDefaultCapacity);

    void PostEvent(const std::string& eventName, GameObject* source) override;
    void SetParameter(const std::string& parameterName, float value) override;
    void StopAll() override;

    // Hears every call as it is made, after it is recorded. Replaces any earlier observer;
    // an empty function removes it.
    void SetObserver(Observer observer) { observer_ = std::move(observer); }

    // The kept calls, oldest first.
    std::vector<AudioCall> Calls() const;
    // The posted events only, in order.
    std::vector<AudioCall> PostedEvents() const;
    // Names of the posted events, in order.
    std::vector<std::string> PostedEventNames() const;
    // The value `parameterName` was last set to, if it was set in a kept call.
    std::optional<float> LastParameterValue(const std::string& parameterName) const;
    int StopAllCount() const;
    void Clear();

  private:
    void Record(AudioCallKind kind, const std::string& name, const GameObject* source, float value);
    // The kept call `age` calls back from the newest (0 is the newest).
    const AudioCall& Kept(std::size_t age) const;

    std::size_t capacity_;
    // A ring of capacity_ slots: the next call goes to next_, where the oldest sits once the
    // ring is full.
    std::vector<AudioCall> kept_;
    std::size_t next_ = 0;
    std::size_t count_ = 0;
    // One call per nesting depth, handed to the observer: an observer that posts again gets
    // a slot of its own, and never sees its call move under it.
    std::vector<AudioCall> observed_;
    std::size_t depth_ = 0;
    Observer observer_;
};

}  // namespace Halbrook
