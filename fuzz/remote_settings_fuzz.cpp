// Remote settings text and the difficulty curves it feeds: the file is read line by line with
// bad lines logged, and a curve takes what it can use of any value, also given whole as one.
#include <string>

#include "fuzz_input.h"
#include "platform/remote/file_remote_settings.h"
#include "platform/remote/memory_remote_settings.h"
#include "shared/difficulty_curve.h"

namespace {

void FeedCurve(Halbrook::IRemoteSettings& settings, const std::string& key) {
    Halbrook::Flow::DifficultyCurve curve{{0, 1000}};
    curve.remoteSettingsKey = key;
    curve.difficultyValues = {1, 2, 3, 4, 5};
    curve.CheckForRemoteUpdates(settings);
    curve.GetValue(300.0f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace Halbrook;
    Fuzz::QuietLog();
    FileRemoteSettings file(Fuzz::WriteInput("remote_settings.txt", data, size));
    // Keys the game's content asks for, and a short one the fuzzer finds soon.
    for (const char* key : {"crusherSpeed", "smallWallWeight", "train4Weight", "a"})
        FeedCurve(file, key);
    MemoryRemoteSettings whole;
    whole.Set("curve", std::string(Fuzz::AsText(data, size)));
    FeedCurve(whole, "curve");
    return 0;
}
