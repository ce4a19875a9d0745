/*
 * Runs the headless game into a loopback mixer and saves the mix once the run is over. The sound
 * bank and the device are checked first, so a missing one is reported before any frame is played.
 */
#include "app/sounding_headless_game.h"

#include <iostream>
#include <optional>

#include "app/game_sound_bank.h"
#include "app/headless_game.h"
#include "platform/audio/wave_file.h"
#include "platform/openal/openal_audio.h"

namespace Halbrook::App {

int RunHeadlessWithSound(const Options& options, IPrefs& prefs) {
    std::optional<SoundBank> sounds = LoadGameSoundBank();
    if (!sounds) return 2;
    OpenAlAudio mixer(std::move(*sounds), OpenAlDevice::Output::Loopback);
    if (!mixer.HasDevice()) {
        std::cerr << "halbrook: --audio needs OpenAL Soft's loopback device, which is missing\n";
        return 2;
    }
    // A failed run returns its own code here, and no sound file is written.
    if (const int exitCode = RunHeadless(options, prefs, &mixer); exitCode != 0) return exitCode;
    // The 2 is the channel count, for stereo.
    if (!WaveFile::Write(options.audioPath, mixer.Rendered(), 2, OpenAlAudio::kSampleRate)) {
        std::cerr << "halbrook: cannot write the sound file " << options.audioPath << '\n';
        return 2;
    }
    return 0;
}

}  // namespace Halbrook::App
