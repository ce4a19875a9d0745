// The sound bank, the YAML that describes every sound, bus, event and parameter: parsing either
// gives a bank or refuses the text with a ContentError naming the line; nothing else may escape,
// and nothing may crash.
#include <string>

#include "fuzz_input.h"
#include "platform/content/content_error.h"
#include "platform/content/sound_bank_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace Halbrook;
    Fuzz::QuietLog();
    try {
        SoundBankLoader::Parse(std::string(Fuzz::AsText(data, size)), "sound_bank.yaml");
    } catch (const ContentError&) {
    }
    return 0;
}
