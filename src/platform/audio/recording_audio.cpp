/*
 * Turns each audio call into an AudioCall in Record, which writes it to the ring first and then
 * shows a separate copy to the observer, if there is one. The queries read the ring back by age
 * through Kept and see only the count_ latest calls, so what has been overwritten no longer
 * counts. Slots are reused, not rebuilt, which keeps their string storage.
 */
#include "platform/audio/recording_audio.h"

#include <algorithm>

#include "platform/scene/game_object.h"

namespace Halbrook {
namespace {

void Fill(AudioCall& call, AudioCallKind kind, const std::string& name, const GameObject* source,
          float value) {
    call.kind = kind;
    // Assigning into the slot's string reuses its storage; swapping in a new string would lose the
    // reserved room.
    call.name.assign(name);
    if (source != nullptr) {
        // The name is copied now because the object may be gone when the call is read.
        call.sourceName.assign(source->Name());
    } else {
        call.sourceName.clear();
    }
    call.source = source;
    call.value = value;
}

}  // namespace

RecordingAudio::RecordingAudio(std::size_t capacity) : capacity_(capacity), kept_(capacity) {
    // Every slot holds the names a call needs from the start, so that recording a call, the
    // ring full or not, allocates nothing.
    for (AudioCall& slot : kept_) {
        slot.name.reserve(kReservedNameLength);
        slot.sourceName.reserve(kReservedNameLength);
    }
}

void RecordingAudio::PostEvent(const std::string& eventName, GameObject* source) {
    Record(AudioCallKind::PostEvent, eventName, source, 0.0f);
}

void RecordingAudio::SetParameter(const std::string& parameterName, float value) {
    Record(AudioCallKind::SetParameter, parameterName, nullptr, value);
}

void RecordingAudio::StopAll() {
    static const std::string none;
    Record(AudioCallKind::StopAll, none, nullptr, 0.0f);
}

void RecordingAudio::Record(AudioCallKind kind, const std::string& name, const GameObject* source,
                            float value) {
    // Without this check a capacity of 0 would index an empty ring and divide by zero.
    if (capacity_ > 0) {
        Fill(kept_[next_], kind, name, source, value);
        next_ = (next_ + 1) % capacity_;
        count_ = std::min(count_ + 1, capacity_);
    }
    if (!observer_) return;
    if (observed_.size() <= depth_) observed_.emplace_back();
    AudioCall& call = observed_[depth_];
    Fill(call, kind, name, source, value);
    ++depth_;
    // An observer that throws must still give its depth back, or later calls would take ever
    // deeper slots. The exception goes on to the caller, and the call stays in the ring.
    try {
        observer_(call);
    } catch (...) {
        --depth_;
        throw;
    }
    --depth_;
}

const AudioCall& RecordingAudio::Kept(std::size_t age) const {
    // The capacity is added before subtracting so that the unsigned index cannot wrap below zero.
    // With 4 slots and next_ at 1, the newest is slot 0 and age 1 is slot 3. Needs age below
    // count_.
    const std::size_t newest = (next_ + capacity_ - 1) % capacity_;
    return kept_[(newest + capacity_ - age) % capacity_];
}

std::vector<AudioCall> RecordingAudio::Calls() const {
    std::vector<AudioCall> calls;
    calls.reserve(count_);
    for (std::size_t age = count_; age > 0; --age)
        calls.push_back(Kept(age - 1));
    return calls;
}

std::vector<AudioCall> RecordingAudio::PostedEvents() const {
    std::vector<AudioCall> events;
    for (const AudioCall& call : Calls()) {
        if (call.kind == AudioCallKind::PostEvent) events.push_back(call);
    }
    return events;
}

std::vector<std::string> RecordingAudio::PostedEventNames() const {
    std::vector<std::string> names;
    for (const AudioCall& call : PostedEvents())
        names.push_back(call.name);
    return names;
}

std::optional<float> RecordingAudio::LastParameterValue(const std::string& parameterName) const {
    // Goes from the newest call back, so the first match is the latest value.
    for (std::size_t age = 0; age < count_; ++age) {
        const AudioCall& call = Kept(age);
        if (call.kind == AudioCallKind::SetParameter && call.name == parameterName)
            return call.value;
    }
    return std::nullopt;
}

int RecordingAudio::StopAllCount() const {
    int stops = 0;
    for (std::size_t age = 0; age < count_; ++age) {
        if (Kept(age).kind == AudioCallKind::StopAll) ++stops;
    }
    return stops;
}

void RecordingAudio::Clear() {
    // Old calls stay in their slots, out of the queries' reach, until they are overwritten. The
    // observer stays set.
    next_ = 0;
    count_ = 0;
}

}  // namespace Halbrook
