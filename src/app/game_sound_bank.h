// The game's sound bank from content/, or nothing once the fault in it is said in one line
// on stderr.
#pragma once

#include <optional>

#include "platform/audio/sound_bank.h"

namespace Halbrook::App {

std::optional<SoundBank> LoadGameSoundBank();

}  // namespace Halbrook::App
