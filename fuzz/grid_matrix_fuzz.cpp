// Grid matrix text: either refused with a ContentError, or read into a matrix.
#include <sstream>
#include <string>

#include "fuzz_input.h"
#include "platform/content/content_error.h"
#include "procgen/elements/grid_matrix_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace Halbrook;
    std::istringstream text{std::string(Fuzz::AsText(data, size))};
    try {
        ProcGen::Elements::GridMatrixReader::Read(text, "fuzz.grid");
    } catch (const ContentError&) {
    }
    return 0;
}
