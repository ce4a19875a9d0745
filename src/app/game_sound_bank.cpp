#include "app/game_sound_bank.h"

#include <iostream>

#include "platform/content/content_error.h"
#include "platform/content/content_path.h"
#include "platform/content/sound_bank_loader.h"
#include "platform/core/escaped_text.h"

namespace Halbrook::App {

std::optional<SoundBank> LoadGameSoundBank() {
    try {
        return SoundBankLoader::Load(ContentPath("sound_bank.yaml").string());
    } catch (const ContentError& error) {
        std::cerr << "halbrook: " << EscapeControls(error.what()) << '\n';
        return std::nullopt;
    }
}

}  // namespace Halbrook::App
