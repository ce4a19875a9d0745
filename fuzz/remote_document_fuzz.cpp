// The remote settings document as the network hands it over: parsing takes the JSON object
// whole or refuses it with a reason, and a curve takes what it can use of every value taken.
#include <string>

#include "fuzz_input.h"
#include "platform/remote/memory_remote_settings.h"
#include "platform/remote/remote_settings_document.h"
#include "shared/difficulty_curve.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace Halbrook;
    Fuzz::QuietLog();
    std::string problem;
    const auto document =
        RemoteSettingsDocument::Parse(std::string(Fuzz::AsText(data, size)), problem);
    if (!document) return 0;
    if (const std::string* speeds = document->Find("crusherSpeed")) {
        MemoryRemoteSettings settings;
        settings.Set("crusherSpeed", *speeds);
        Flow::DifficultyCurve curve{{0.5, 100}};
        curve.remoteSettingsKey = "crusherSpeed";
        curve.difficultyValues = {3, 4, 5, 6.5f, 8};
        curve.CheckForRemoteUpdates(settings);
        curve.GetValue(300.0f);
    }
    return 0;
}
