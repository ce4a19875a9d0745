// The game's audio middleware on OpenAL: the sound bank's sounds are synthesized into buffers
// off the main thread, each taken in as it is ready (a loopback device waits for all of them
// at start, so a rendered session is heard whole from its first frame); a music loop asked for
// before its sound is ready starts when it is, a one-shot is not heard. A posted event runs its
// actions (play a sound or loop on the posting object, stop it, stop everything, mute, unmute,
// pause or resume a bus); a parameter drives the pitch and volume of its sounds through its
// curves, and may start a loop. A positional sound is heard from its object's place relative
// to the listener, which Follow() puts at the main camera every frame; a loop follows its
// object while it lives. An event or parameter the bank does not know is an error in the log,
// once per name. On a loopback device Follow() also mixes the frame's sound into Rendered();
// the window's device plays it instead. Without a device the game plays on in silence, having
// said so once.
//
// Nothing is cut: a stopped sound, a paused bus and a resumed one fade over kFadeSeconds of the
// frame time Follow() is given. Stopping everything spares the one-shots posted in the same
// frame (the click of the button that quits). A sound is not started again on its object
// within its retrigger time, and a sound that ducks holds the sounds marked ducked down while
// it starts, letting them back over kDuckRelease. The master gain (the bank's `master`) is
// limited: ahead of each stretch, what the playing voices can add up to is reckoned from their
// sounds' peaks, their gains and their distances, and the gain drops so that the mix stays
// under MasterLimiter::kCeiling, in the window, on the page and in a rendered file alike.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/audio_mixer.h"
#include "platform/audio/bank_synthesis.h"
#include "platform/audio/master_limiter.h"
#include "platform/audio/peak_envelope.h"
#include "platform/audio/sound_bank.h"
#include "platform/openal/openal_device.h"

namespace Halbrook {

class OpenAlAudio final : public AudioMixer {
  public:
    static constexpr int kVoices = 32;
    static constexpr int kSampleRate = OpenAlDevice::kSampleRate;
    static constexpr float kFadeSeconds = 0.08f;
    // Seconds a duck holds at its depth, and takes to come back to full loudness.
    static constexpr float kDuckHold = 0.12f;
    static constexpr float kDuckRelease = 0.5f;
    // Seconds ahead the limiter reckons the voices' peaks over.
    static constexpr float kLimiterAhead = 0.05f;

    OpenAlAudio(SoundBank bank, OpenAlDevice::Output output);
    ~OpenAlAudio() override;
    OpenAlAudio(const OpenAlAudio&) = delete;
    OpenAlAudio& operator=(const OpenAlAudio&) = delete;

    bool HasDevice() const { return device_.Usable(); }

    void PostEvent(const std::string& eventName, GameObject* source) override;
    void SetParameter(const std::string& parameterName, float value) override;
    void StopAll() override;
    void Follow(const Scene& scene, float frameSeconds) override;
    // Holds every sound while the game is in the background, and lets them go on after.
    void SetPaused(bool paused);
    // A loopback device's mix so far: 16-bit stereo, interleaved, at kSampleRate.
    const std::vector<std::int16_t>& Rendered() const { return rendered_; }
    // Hands over the mix so far, which starts again empty.
    std::vector<std::int16_t> TakeRendered() { return std::exchange(rendered_, {}); }

  private:
    enum class FadeEnd { None, Stop, Pause };
    struct Voice {
        unsigned source = 0;
        std::string sound;
        const SoundRecipe* recipe = nullptr;
        const GameObject* object = nullptr;
        bool heldByBus = false;
        bool heldInBackground = false;
        double startedAt = 0.0;
        // The fade's loudness factor, its change per second and what happens when it is out.
        float fade = 1.0f;
        float fadeRate = 0.0f;
        FadeEnd fadeEnd = FadeEnd::None;
        // The gain and pitch last given to the source.
        float gain = 0.0f;
        float pitch = 1.0f;
    };
    struct Bus {
        bool muted = false;
        bool paused = false;
    };

    // Makes buffers of the sounds synthesized since the last frame, and starts the loops that
    // waited for them.
    void TakeSynthesized();
    void Upload(const BankSynthesis::Sound& sound);
    void Run(const EventAction& action, const GameObject* source);
    void Play(const std::string& sound, const GameObject* source);
    void Stop(const std::string& sound, const GameObject* source);
    void SetBusPaused(const std::string& bus, bool paused);
    void FadeOut(Voice& voice, FadeEnd end);
    void AdvanceFades(float seconds);
    void AdvanceDuck(float seconds);
    // Sets the listener's gain for the stretch ahead; `seconds` since it was last set.
    void Limit(float seconds);
    // The most the playing voices can add up to over the next `samples`, at unit master gain.
    float PeakBound(std::size_t samples) const;
    // Pauses a playing voice for `reason` (a bus's pause, the game in the background), or lets
    // it play on once no reason holds it.
    void Hold(Voice& voice, bool Voice::*reason, bool hold);
    void RefreshGainAndPitch(Voice& voice);
    void PlaceAtObject(Voice& voice);
    void FollowListener(const Scene& scene);
    void FollowObjects(const Scene& scene);
    // Marks the followed objects found in `object`'s tree.
    void MarkLive(const GameObject& object);
    bool IsBusy(const Voice& voice) const;
    Voice& FreeVoice();
    void ReportUnknown(const std::string& kind, const std::string& name);

    OpenAlDevice device_;
    SoundBank bank_;
    std::map<std::string, unsigned> buffers_;
    std::map<std::string, PeakEnvelope> envelopes_;
    MasterLimiter limiter_;
    // Until every sound has its buffer.
    std::unique_ptr<BankSynthesis> synthesis_;
    std::vector<BankSynthesis::Sound> synthesized_;
    // Loops heard at the listener (the music) asked for before their sound was ready.
    std::vector<std::string> waitingLoops_;
    std::vector<Voice> voices_;
    std::map<std::string, Bus> buses_;
    std::map<std::string, float> parameters_;
    std::set<std::string> reportedUnknown_;
    // The objects loops follow this frame, each with whether it is still in the scene; the
    // storage is kept from frame to frame.
    std::vector<std::pair<const GameObject*, bool>> followed_;
    std::vector<std::int16_t> rendered_;
    // Seconds of frame time Follow() has been given.
    double playedSeconds_ = 0.0;
    std::size_t renderedFrames_ = 0;
    std::size_t nextSteal_ = 0;
    float duck_ = 1.0f;
    double duckHeldUntil_ = 0.0;
};

}  // namespace Halbrook
