/*
 * Plays the sound bank through OpenAL with two kinds of source. One-shot events share a fixed pool
 * of voices, while each loop gets a source of its own when SetParameter first reaches it. All the
 * sounds are rendered into buffers at construction, so playing one just attaches its buffer. A
 * null `context_` means there is no device: the public calls then return early, and the private
 * ones rely on that check.
 */
#include "platform/desktop/openal_audio.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>

#include "platform/core/log.h"
#include "platform/desktop/tone_synth.h"

namespace Halbrook::Desktop {
namespace {

constexpr std::string_view kPlay = "Play_";
constexpr std::string_view kStop = "Stop_";

ALCdevice* Device(void* device) {
    return static_cast<ALCdevice*>(device);
}

}  // namespace

OpenAlAudio::OpenAlAudio(SoundBank bank) : bank_(std::move(bank)) {
    device_ = alcOpenDevice(nullptr);
    if (device_ != nullptr) context_ = alcCreateContext(Device(device_), nullptr);
    if (context_ == nullptr ||
        alcMakeContextCurrent(static_cast<ALCcontext*>(context_)) != ALC_TRUE) {
        Log::Warning("no sound device: the game plays in silence");
        // Both handles end up null whichever step failed, which is what the later calls and the
        // destructor test.
        if (context_ != nullptr) alcDestroyContext(static_cast<ALCcontext*>(context_));
        if (device_ != nullptr) alcCloseDevice(Device(device_));
        context_ = device_ = nullptr;
        return;
    }
    // Loops are rendered here as well, so the `buffers_.at` lookups below find every name in the
    // bank.
    for (const auto& [name, sound] : bank_.Sounds()) {
        const std::vector<std::int16_t> samples = ToneSynth::Render(sound);
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO16, samples.data(),
                     static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)),
                     ToneSynth::kSampleRate);
        buffers_[name] = buffer;
    }
    voices_.resize(kVoices);
    for (Voice& voice : voices_) {
        alGenSources(1, &voice.source);
        // The game's sounds are not placed in the world: they play at the listener.
        alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
    }
}

OpenAlAudio::~OpenAlAudio() {
    if (context_ == nullptr) return;
    // Sources go before buffers, since OpenAL refuses to delete a buffer still attached to a
    // source.
    for (Voice& voice : voices_) {
        alSourceStop(voice.source);
        alDeleteSources(1, &voice.source);
    }
    for (auto& [name, source] : loops_) {
        alSourceStop(source);
        alDeleteSources(1, &source);
    }
    for (auto& [name, buffer] : buffers_)
        alDeleteBuffers(1, &buffer);
    // A context must not be current when it is destroyed, and the device can close only after its
    // contexts are gone.
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(static_cast<ALCcontext*>(context_));
    alcCloseDevice(Device(device_));
}

void OpenAlAudio::PostEvent(const std::string& eventName, GameObject* /*source*/) {
    if (context_ == nullptr) return;
    if (eventName == "Mute_All" || eventName == "Unmute_All") {
        // Muting works on the listener's gain, so sounds keep running unheard and are heard again
        // partway through on unmuting.
        alListenerf(AL_GAIN, eventName == "Mute_All" ? 0.0f : 1.0f);
    } else if (eventName.starts_with(kStop)) {
        // "Stop_Roll" becomes "Play_Roll", the name under which voices and loops are kept.
        Stop(std::string(kPlay) + eventName.substr(kStop.size()));
    } else {
        Play(eventName);
    }
}

void OpenAlAudio::Play(const std::string& eventName) {
    const SoundSpec* sound = bank_.Find(eventName);
    if (sound == nullptr) {
        // The insertion succeeds just once per name, so a repeated unknown event is logged a
        // single time.
        if (unknownEvents_.insert(eventName).second)
            Log::Info("the sound bank has no sound for the audio event '" + eventName + "'");
        return;
    }
    // A loop's voice is its own; posting it again changes nothing.
    if (sound->loop) return;
    Voice* voice = FreeVoice();
    // A voice taken over may still be playing or paused, and OpenAL rejects a new buffer on such a
    // source.
    alSourceStop(voice->source);
    alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(buffers_.at(eventName)));
    alSourcePlay(voice->source);
    voice->event = eventName;
}

OpenAlAudio::Voice* OpenAlAudio::FreeVoice() {
    for (Voice& voice : voices_) {
        ALint state = AL_STOPPED;
        alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        // A paused voice counts as busy, so that its sound can go on when SetPaused(false) comes.
        if (state != AL_PLAYING && state != AL_PAUSED) return &voice;
    }
    // Every voice is busy: the one started longest ago gives way.
    Voice* stolen = &voices_[nextSteal_];
    nextSteal_ = (nextSteal_ + 1) % voices_.size();
    return stolen;
}

void OpenAlAudio::Stop(const std::string& eventName) {
    // Several voices may carry the same event, and all of them stop. A voice keeps its event name
    // after its sound ends, but stopping a finished source does no harm.
    for (Voice& voice : voices_) {
        if (voice.event == eventName) alSourceStop(voice.source);
    }
    const auto loop = loops_.find(eventName);
    if (loop != loops_.end()) alSourceStop(loop->second);
}

// One parameter may drive several loops, so the search goes on after a match.
void OpenAlAudio::SetParameter(const std::string& parameterName, float value) {
    if (context_ == nullptr) return;
    for (const auto& [name, sound] : bank_.Sounds()) {
        if (!sound.loop || sound.parameter != parameterName) continue;
        auto [entry, created] = loops_.try_emplace(name, 0u);
        ALuint& source = entry->second;
        if (created) {
            alGenSources(1, &source);
            alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
            alSourcei(source, AL_LOOPING, AL_TRUE);
            alSourcei(source, AL_BUFFER, static_cast<ALint>(buffers_.at(name)));
        }
        // With `fullAt` 6, a value of 3 gives a gain of 0.5, and 9 is held at 1.
        const float loudness = std::clamp(value / sound.fullAt, 0.0f, 1.0f);
        alSourcef(source, AL_GAIN, loudness);
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        // A loop is not started while silent, but one already playing runs on at zero gain. One
        // ended by Stop or StopAll starts again here at the next value above zero.
        if (state != AL_PLAYING && loudness > 0.0f) alSourcePlay(source);
    }
}

void OpenAlAudio::StopAll() {
    if (context_ == nullptr) return;
    for (Voice& voice : voices_)
        alSourceStop(voice.source);
    for (auto& [name, source] : loops_)
        alSourceStop(source);
}

void OpenAlAudio::SetPaused(bool paused) {
    if (context_ == nullptr) return;
    std::vector<ALuint> sources;
    for (const Voice& voice : voices_)
        sources.push_back(voice.source);
    for (const auto& [name, source] : loops_)
        sources.push_back(source);
    // The state check keeps resuming from starting sources that had ended or never played; only
    // paused ones go on.
    for (const ALuint source : sources) {
        ALint state = AL_STOPPED;
        alGetSourcei(source, AL_SOURCE_STATE, &state);
        if (paused && state == AL_PLAYING) alSourcePause(source);
        if (!paused && state == AL_PAUSED) alSourcePlay(source);
    }
}

}  // namespace Halbrook::Desktop
