// Replay text: either refused with a ReplayError, or read into events that write back to text
// which reads to the same events (a recording of a replay replays it exactly).
#include <cstdlib>
#include <sstream>
#include <string>

#include "fuzz_input.h"
#include "platform/input/replay_error.h"
#include "platform/input/replay_event.h"
#include "platform/input/replay_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace Halbrook;
    std::istringstream text{std::string(Fuzz::AsText(data, size))};
    ReplayScript script;
    try {
        script = ReplayScript::Parse(text, "fuzz.replay");
    } catch (const ReplayError&) {
        return 0;
    }
    std::string written;
    for (const ReplayEvent& event : script.Events())
        written += FormatReplayEvent(event) + "\n";
    std::istringstream again(written);
    try {
        if (ReplayScript::Parse(again, "rewritten.replay").Events() != script.Events())
            std::abort();
    } catch (const ReplayError&) {
        std::abort();
    }
    return 0;
}
