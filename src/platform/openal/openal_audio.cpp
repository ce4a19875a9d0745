#include "platform/openal/openal_audio.h"

#include <AL/al.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/tone_synth.h"
#include "platform/core/log.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scene.h"

namespace Halbrook {
namespace {

// The game's world has x to the right, y up and z ahead; OpenAL's has z behind.
void SetVector(unsigned source, ALenum property, Vec3 v) {
    // Positions and the listener's directions must flip z alike, or sounds ahead would be heard
    // from behind.
    alSource3f(source, property, v.x, v.y, -v.z);
}

}  // namespace

OpenAlAudio::OpenAlAudio(SoundBank bank, OpenAlDevice::Output output)
    : device_(output), bank_(std::move(bank)), limiter_(bank_.master) {
    for (const std::string& bus : bank_.buses)
        buses_[bus] = Bus{};
    if (!device_.Usable()) return;
    alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
    alListenerf(AL_GAIN, bank_.master);
    synthesis_ = std::make_unique<BankSynthesis>(bank_, kSampleRate);
    if (device_.IsLoopback()) {
        synthesis_->TakeAll(synthesized_);
        for (const BankSynthesis::Sound& sound : synthesized_)
            Upload(sound);
        synthesized_.clear();
        synthesis_.reset();
    }
    voices_.resize(kVoices);
    followed_.reserve(kVoices);
    for (Voice& voice : voices_) {
        alGenSources(1, &voice.source);
        alSourcef(voice.source, AL_MAX_DISTANCE, kFarthestFall);
    }
}

// Sources go before buffers, because OpenAL refuses to delete a buffer that is still attached to a
// source.
OpenAlAudio::~OpenAlAudio() {
    if (!device_.Usable()) return;
    for (Voice& voice : voices_) {
        alSourceStop(voice.source);
        alDeleteSources(1, &voice.source);
    }
    for (auto& [name, buffer] : buffers_)
        alDeleteBuffers(1, &buffer);
}

void OpenAlAudio::Upload(const BankSynthesis::Sound& sound) {
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, AL_FORMAT_MONO16, sound.samples.data(),
                 static_cast<ALsizei>(sound.samples.size() * sizeof(std::int16_t)),
                 ToneSynth::kSampleRate);
    buffers_[sound.name] = buffer;
    envelopes_[sound.name] = PeakEnvelope(sound.samples);
}

void OpenAlAudio::TakeSynthesized() {
    if (!synthesis_) return;
    synthesis_->TakeFinished(synthesized_);
    if (synthesized_.empty()) return;
    for (const BankSynthesis::Sound& sound : synthesized_)
        Upload(sound);
    synthesized_.clear();
    if (synthesis_->Done()) synthesis_.reset();
    std::vector<std::string> waiting;
    waiting.swap(waitingLoops_);
    // Those still not ready wait on; Play puts them back.
    for (const std::string& sound : waiting)
        Play(sound, nullptr);
}

// The insertion succeeds only the first time, so a name asked for each frame is logged once.
void OpenAlAudio::ReportUnknown(const std::string& kind, const std::string& name) {
    if (reportedUnknown_.insert(kind + name).second)
        Log::Error("the sound bank has no " + kind + " '" + name + "'");
}

// The lookup comes before the device check, so a misspelt event is reported on a machine without
// sound as well.
void OpenAlAudio::PostEvent(const std::string& eventName, GameObject* source) {
    const std::vector<EventAction>* actions = bank_.FindEvent(eventName);
    if (actions == nullptr) {
        ReportUnknown("audio event", eventName);
        return;
    }
    if (!device_.Usable()) return;
    for (const EventAction& action : *actions)
        Run(action, source);
}

void OpenAlAudio::Run(const EventAction& action, const GameObject* source) {
    switch (action.kind) {
        case EventActionKind::Play:
            Play(action.target, source);
            break;
        case EventActionKind::Stop:
            Stop(action.target, source);
            break;
        case EventActionKind::StopAll:
            StopAll();
            break;
        case EventActionKind::Mute:
        case EventActionKind::Unmute:
            // The flag has to be set before the refresh, which reads it. A muted voice runs on at
            // gain 0, so unmuting picks the sound up further along, unlike a pause.
            buses_[action.target].muted = action.kind == EventActionKind::Mute;
            for (Voice& voice : voices_) {
                if (voice.recipe != nullptr && voice.recipe->bus == action.target)
                    RefreshGainAndPitch(voice);
            }
            break;
        case EventActionKind::Pause:
        case EventActionKind::Resume:
            SetBusPaused(action.target, action.kind == EventActionKind::Pause);
            break;
    }
}

void OpenAlAudio::Play(const std::string& sound, const GameObject* source) {
    const SoundRecipe& recipe = bank_.sounds.at(sound);
    const GameObject* object = recipe.positional ? source : nullptr;
    if (recipe.loop || recipe.single) {
        // Once per object: posting it again leaves it going, or brings it back from its fade.
        for (Voice& voice : voices_) {
            if (voice.sound != sound || voice.object != object || !IsBusy(voice)) continue;
            if (voice.fadeEnd == FadeEnd::Stop) {
                voice.fadeEnd = FadeEnd::None;
                voice.fadeRate = 1.0f / kFadeSeconds;
            }
            return;
        }
    }
    if (recipe.retrigger > 0.0f) {
        for (const Voice& voice : voices_) {
            if (voice.sound == sound && voice.object == object &&
                playedSeconds_ - voice.startedAt < recipe.retrigger)
                return;
        }
    }
    const auto buffer = buffers_.find(sound);
    if (buffer == buffers_.end()) {
        const bool waiting =
            std::find(waitingLoops_.begin(), waitingLoops_.end(), sound) != waitingLoops_.end();
        if (recipe.loop && object == nullptr && !waiting) waitingLoops_.push_back(sound);
        return;
    }
    Voice& voice = FreeVoice();
    alSourceStop(voice.source);
    voice.sound = sound;
    voice.recipe = &recipe;
    voice.object = object;
    voice.heldByBus = false;
    voice.heldInBackground = false;
    voice.startedAt = playedSeconds_;
    voice.fade = 1.0f;
    voice.fadeRate = 0.0f;
    voice.fadeEnd = FadeEnd::None;
    if (recipe.duck < 1.0f) {
        duck_ = std::min(duck_, recipe.duck);
        duckHeldUntil_ = playedSeconds_ + kDuckHold;
        for (Voice& ducked : voices_) {
            if (ducked.recipe != nullptr && ducked.recipe->ducked) RefreshGainAndPitch(ducked);
        }
    }
    alSourcei(voice.source, AL_BUFFER, static_cast<ALint>(buffer->second));
    alSourcei(voice.source, AL_LOOPING, recipe.loop ? AL_TRUE : AL_FALSE);
    alSourcei(voice.source, AL_SOURCE_RELATIVE, object == nullptr ? AL_TRUE : AL_FALSE);
    alSourcef(voice.source, AL_REFERENCE_DISTANCE, recipe.reach);
    if (object == nullptr) {
        alSource3f(voice.source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    } else {
        PlaceAtObject(voice);
    }
    RefreshGainAndPitch(voice);
    alSourcePlay(voice.source);
    if (buses_[recipe.bus].paused) {
        alSourcePause(voice.source);
        voice.heldByBus = true;
    }
    Limit(0.0f);
}

void OpenAlAudio::Stop(const std::string& sound, const GameObject* source) {
    const SoundRecipe& recipe = bank_.sounds.at(sound);
    std::erase(waitingLoops_, sound);
    for (Voice& voice : voices_) {
        // A sound heard at the listener is one sound wherever it was posted.
        if (voice.sound == sound && (!recipe.positional || voice.object == source))
            FadeOut(voice, FadeEnd::Stop);
    }
}

void OpenAlAudio::FadeOut(Voice& voice, FadeEnd end) {
    ALint state = AL_STOPPED;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    if (state != AL_PLAYING) {
        // Held or done, it is silent already.
        if (end == FadeEnd::Stop) {
            alSourceStop(voice.source);
            voice.heldByBus = voice.heldInBackground = false;
            voice.fadeEnd = FadeEnd::None;
            voice.fadeRate = 0.0f;
        }
        return;
    }
    // A stop outranks a pause under way.
    if (voice.fadeEnd != FadeEnd::Stop) voice.fadeEnd = end;
    voice.fadeRate = -1.0f / kFadeSeconds;
}

void OpenAlAudio::SetBusPaused(const std::string& bus, bool paused) {
    buses_[bus].paused = paused;
    for (Voice& voice : voices_) {
        if (voice.recipe == nullptr || voice.recipe->bus != bus || !IsBusy(voice)) continue;
        if (paused) {
            voice.heldByBus = true;
            FadeOut(voice, FadeEnd::Pause);
        } else if (voice.heldByBus) {
            voice.heldByBus = false;
            if (voice.fadeEnd == FadeEnd::Pause) {
                voice.fadeEnd = FadeEnd::None;
            } else if (voice.heldInBackground) {
                continue;
            } else {
                voice.fade = 0.0f;
                RefreshGainAndPitch(voice);
                alSourcePlay(voice.source);
            }
            voice.fadeRate = 1.0f / kFadeSeconds;
        }
    }
}

void OpenAlAudio::AdvanceFades(float seconds) {
    for (Voice& voice : voices_) {
        if (voice.fadeRate == 0.0f) continue;
        voice.fade = std::clamp(voice.fade + voice.fadeRate * seconds, 0.0f, 1.0f);
        if (voice.fade == 1.0f) voice.fadeRate = 0.0f;
        if (voice.fade == 0.0f) {
            voice.fadeRate = 0.0f;
            if (voice.fadeEnd == FadeEnd::Stop) {
                alSourceStop(voice.source);
                voice.heldByBus = voice.heldInBackground = false;
            } else if (voice.fadeEnd == FadeEnd::Pause) {
                alSourcePause(voice.source);
            }
            voice.fadeEnd = FadeEnd::None;
        }
        RefreshGainAndPitch(voice);
    }
}

void OpenAlAudio::AdvanceDuck(float seconds) {
    if (duck_ >= 1.0f || playedSeconds_ < duckHeldUntil_) return;
    duck_ = std::min(1.0f, duck_ + seconds / kDuckRelease);
    for (Voice& voice : voices_) {
        if (voice.recipe != nullptr && voice.recipe->ducked) RefreshGainAndPitch(voice);
    }
}

// `reason` picks which of the two marks to set or clear. If a bus is paused and then the game,
// ending the game's pause clears only heldInBackground; the voice stays silent until the bus
// resumes.
void OpenAlAudio::Hold(Voice& voice, bool Voice::*reason, bool hold) {
    ALint state = AL_STOPPED;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    // A paused voice is accepted so that the second reason is recorded too. A stopped one is not,
    // or a finished sound would play again on release.
    if (hold && (state == AL_PLAYING || state == AL_PAUSED)) {
        alSourcePause(voice.source);
        voice.*reason = true;
    } else if (!hold && voice.*reason) {
        voice.*reason = false;
        // Held for the other reason too, it waits for that one to end.
        if (!voice.heldByBus && !voice.heldInBackground) alSourcePlay(voice.source);
    }
}

void OpenAlAudio::SetParameter(const std::string& parameterName, float value) {
    const std::vector<ParameterCurve>* curves = bank_.FindParameter(parameterName);
    if (curves == nullptr) {
        ReportUnknown("audio parameter", parameterName);
        return;
    }
    // Stored only for names the bank knows, which RefreshGainAndPitch relies on when it looks them
    // up again. It also comes before Play below, so a sound started here begins with the new
    // value.
    parameters_[parameterName] = value;
    if (!device_.Usable()) return;
    for (const ParameterCurve& curve : *curves) {
        bool playing = false;
        for (Voice& voice : voices_) {
            if (voice.sound != curve.sound || !IsBusy(voice)) continue;
            playing = true;
            RefreshGainAndPitch(voice);
        }
        if (curve.starts && !playing) Play(curve.sound, nullptr);
    }
}

void OpenAlAudio::RefreshGainAndPitch(Voice& voice) {
    float gain = buses_[voice.recipe->bus].muted ? 0.0f : 1.0f;
    float pitch = 1.0f;
    for (const auto& [name, value] : parameters_) {
        for (const ParameterCurve& curve : *bank_.FindParameter(name)) {
            if (curve.sound != voice.sound) continue;
            (curve.target == CurveTarget::Pitch ? pitch : gain) *= curve.Evaluate(value);
        }
    }
    gain *= voice.fade * (voice.recipe->ducked ? duck_ : 1.0f);
    // A source's gain stops at 1 (AL_MAX_GAIN).
    voice.gain = std::min(gain, 1.0f);
    alSourcef(voice.source, AL_GAIN, gain);
    // OpenAL takes pitches from 0.5 to 2 at least; a stopped pitch would stall the voice.
    voice.pitch = std::clamp(pitch, 0.25f, 4.0f);
    alSourcef(voice.source, AL_PITCH, voice.pitch);
}

void OpenAlAudio::Limit(float seconds) {
    if (!bank_.limited) return;
    const auto ahead = static_cast<std::size_t>(kLimiterAhead * kSampleRate);
    alListenerf(AL_GAIN, limiter_.Next(PeakBound(ahead), seconds));
}

float OpenAlAudio::PeakBound(std::size_t samples) const {
    ALfloat listener[3] = {0.0f, 0.0f, 0.0f};
    alGetListenerfv(AL_POSITION, listener);
    float bound = 0.0f;
    for (const Voice& voice : voices_) {
        if (voice.recipe == nullptr || voice.gain <= 0.0f) continue;
        ALint state = AL_STOPPED;
        alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING) continue;
        ALint offset = 0;
        alGetSourcei(voice.source, AL_SAMPLE_OFFSET, &offset);
        const auto read = static_cast<std::size_t>(static_cast<float>(samples) * voice.pitch) + 1;
        float level =
            envelopes_.at(voice.sound)
                .Max(static_cast<std::size_t>(std::max(offset, 0)), read, voice.recipe->loop);
        if (voice.object != nullptr) {
            // The inverse distance model, clamped: full within the sound's reach.
            ALfloat place[3] = {0.0f, 0.0f, 0.0f};
            alGetSourcefv(voice.source, AL_POSITION, place);
            const float distance =
                std::hypot(place[0] - listener[0], place[1] - listener[1], place[2] - listener[2]);
            const float reach = voice.recipe->reach;
            level *= reach / std::clamp(distance, reach, kFarthestFall);
        }
        // Panned to one side, a voice may reach full level in that channel.
        bound += level * voice.gain;
    }
    return bound;
}

void OpenAlAudio::StopAll() {
    if (!device_.Usable()) return;
    waitingLoops_.clear();
    for (Voice& voice : voices_) {
        // A one-shot posted in this frame belongs to the stop: the quitting button's click.
        const bool postedNow =
            voice.recipe != nullptr && !voice.recipe->loop && voice.startedAt == playedSeconds_;
        if (!postedNow) FadeOut(voice, FadeEnd::Stop);
    }
}

// Paused counts as busy, which keeps a held sound's voice from being handed out as free. A voice
// never used has no recipe.
bool OpenAlAudio::IsBusy(const Voice& voice) const {
    if (voice.recipe == nullptr) return false;
    ALint state = AL_STOPPED;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING || state == AL_PAUSED;
}

OpenAlAudio::Voice& OpenAlAudio::FreeVoice() {
    for (Voice& voice : voices_) {
        if (!IsBusy(voice)) return voice;
    }
    // Every voice is busy: a one-shot gives way, taken in turn; loops and music keep theirs.
    for (std::size_t tried = 0; tried < voices_.size(); ++tried) {
        Voice& voice = voices_[nextSteal_];
        nextSteal_ = (nextSteal_ + 1) % voices_.size();
        if (!voice.recipe->loop) return voice;
    }
    // Reached only when all voices loop; one full round has brought nextSteal_ back to where it
    // began, and that loop gives way.
    Voice& voice = voices_[nextSteal_];
    nextSteal_ = (nextSteal_ + 1) % voices_.size();
    return voice;
}

void OpenAlAudio::PlaceAtObject(Voice& voice) {
    SetVector(voice.source, AL_POSITION, voice.object->GetTransform().Position());
}

void OpenAlAudio::Follow(const Scene& scene, float frameSeconds) {
    if (!device_.Usable()) return;
    TakeSynthesized();
    AdvanceFades(frameSeconds);
    AdvanceDuck(frameSeconds);
    Limit(frameSeconds);
    playedSeconds_ += frameSeconds;
    FollowListener(scene);
    FollowObjects(scene);
    if (!device_.IsLoopback()) return;
    const auto target = static_cast<std::size_t>(std::llround(playedSeconds_ * kSampleRate));
    if (target > renderedFrames_) {
        device_.Render(target - renderedFrames_, rendered_);
        renderedFrames_ = target;
    }
}

void OpenAlAudio::FollowListener(const Scene& scene) {
    const Camera* camera = Camera::Main(scene);
    Vec3 position{};
    Quat rotation{};
    if (camera != nullptr) {
        position = camera->GetGameObject().GetTransform().Position();
        rotation = camera->GetGameObject().GetTransform().Rotation();
    }
    const Vec3 at = rotation.Forward();
    const Vec3 up = rotation.Up();
    alListener3f(AL_POSITION, position.x, position.y, -position.z);
    // OpenAL expects the forward vector first and the up vector after it.
    const ALfloat orientation[] = {at.x, at.y, -at.z, up.x, up.y, -up.z};
    alListenerfv(AL_ORIENTATION, orientation);
}

// Collects the objects of busy loops, marks those still found in the scene, then moves their
// voices. Until an object is marked only its address is compared, so one that is gone is not read.
// One-shots stay where they started, unless a loop on the same object is being followed.
void OpenAlAudio::FollowObjects(const Scene& scene) {
    followed_.clear();
    for (const Voice& voice : voices_) {
        if (voice.object != nullptr && voice.recipe->loop && IsBusy(voice))
            followed_.push_back({voice.object, false});
    }
    if (followed_.empty()) return;
    // An object may have been destroyed since its loop started: only a live one is followed.
    for (std::size_t i = 0; i < scene.RootCount(); ++i)
        MarkLive(scene.Root(i));
    for (Voice& voice : voices_) {
        const auto found = std::find_if(followed_.begin(), followed_.end(),
                                        [&](const auto& f) { return f.first == voice.object; });
        if (found == followed_.end()) continue;
        if (found->second) {
            PlaceAtObject(voice);
        } else {
            // The loop plays on at its last place, and later frames no longer look for the object.
            voice.object = nullptr;
        }
    }
}

// Walks the whole subtree. Several voices may follow one object, so all matching entries are
// marked, and a mark once set stays.
void OpenAlAudio::MarkLive(const GameObject& object) {
    for (auto& [followed, live] : followed_)
        live = live || followed == &object;
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        MarkLive(object.Child(i));
}

// Uses its own mark, so voices that a bus holds stay paused when the game comes back.
void OpenAlAudio::SetPaused(bool paused) {
    if (!device_.Usable()) return;
    for (Voice& voice : voices_)
        Hold(voice, &Voice::heldInBackground, paused);
}

}  // namespace Halbrook
