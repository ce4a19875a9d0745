#include "platform/audio/recording_audio.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/scene/game_object.h"

namespace Halbrook {

void RecordingAudio::PostEvent(const std::string& eventName, GameObject* source) {
    Record({AudioCallKind::PostEvent, eventName, source != nullptr ? source->Name() : "", source,
            0.0f});
}

void RecordingAudio::SetParameter(const std::string& parameterName, float value) {
    Record({AudioCallKind::SetParameter, parameterName, "", nullptr, value});
}

void RecordingAudio::StopAll() {
    Record({AudioCallKind::StopAll, "", "", nullptr, 0.0f});
}

void RecordingAudio::Record(AudioCall call) {
    calls_.push_back(std::move(call));
    // The observer may post again (or clear); hand it a copy that cannot move under it.
    if (observer_) {
        const AudioCall recorded = calls_.back();
        observer_(recorded);
    }
}

std::vector<AudioCall> RecordingAudio::PostedEvents() const {
    std::vector<AudioCall> events;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(events),
                 [](const AudioCall& call) { return call.kind == AudioCallKind::PostEvent; });
    return events;
}

std::vector<std::string> RecordingAudio::PostedEventNames() const {
    std::vector<std::string> names;
    for (const AudioCall& call : calls_) {
        if (call.kind == AudioCallKind::PostEvent) names.push_back(call.name);
    }
    return names;
}

std::optional<float> RecordingAudio::LastParameterValue(const std::string& parameterName) const {
    const auto last = std::find_if(calls_.rbegin(), calls_.rend(), [&](const AudioCall& call) {
        return call.kind == AudioCallKind::SetParameter && call.name == parameterName;
    });
    if (last == calls_.rend()) return std::nullopt;
    return last->value;
}

int RecordingAudio::StopAllCount() const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [](const AudioCall& call) {
        return call.kind == AudioCallKind::StopAll;
    }));
}

}  // namespace Halbrook
