// The game's audio events played through OpenAL: each event of the sound bank is synthesized
// once into a buffer and played on a free voice when posted; "Stop_X" stops the voices of
// "Play_X", "Mute_All" and "Unmute_All" silence and restore everything, StopAll stops it.
// A looping sound starts when its parameter is first set and follows it in loudness. Without
// a sound device the game plays on in silence, having said so once.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/desktop/sound_bank.h"

namespace Halbrook::Desktop {

class OpenAlAudio final : public IAudio {
  public:
    static constexpr int kVoices = 16;

    explicit OpenAlAudio(SoundBank bank);
    ~OpenAlAudio() override;
    OpenAlAudio(const OpenAlAudio&) = delete;
    OpenAlAudio& operator=(const OpenAlAudio&) = delete;

    bool HasDevice() const { return context_ != nullptr; }

    void PostEvent(const std::string& eventName, GameObject* source) override;
    void SetParameter(const std::string& parameterName, float value) override;
    void StopAll() override;
    // Holds every sound while the game is in the background, and lets them go on after.
    void SetPaused(bool paused);

  private:
    struct Voice {
        unsigned source = 0;
        std::string event;
    };

    void Play(const std::string& eventName);
    void Stop(const std::string& eventName);
    Voice* FreeVoice();

    SoundBank bank_;
    void* device_ = nullptr;
    void* context_ = nullptr;
    std::map<std::string, unsigned> buffers_;
    std::vector<Voice> voices_;
    std::map<std::string, unsigned> loops_;  // the source of each loop, by event name
    std::set<std::string> unknownEvents_;
    std::size_t nextSteal_ = 0;
};

}  // namespace Halbrook::Desktop
