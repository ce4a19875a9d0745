// The command line: the input's lines are the arguments; each list is either refused with a
// UsageError or read into options.
#include <string>
#include <vector>

#include "app/command_line.h"
#include "fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace Halbrook::App;
    std::vector<std::string> arguments(1);
    for (const char c : Halbrook::Fuzz::AsText(data, size)) {
        if (c == '\n') {
            arguments.emplace_back();
        } else {
            arguments.back() += c;
        }
    }
    try {
        ParseCommandLine(arguments);
    } catch (const UsageError&) {
    }
    return 0;
}
