/*
 * Maps plain names to grid files and caches each matrix after its first successful read. Has
 * answers from the cache or the disk without reading the grid, while Get loads and keeps it.
 * Callers receive references into the cache, and no entry is ever removed.
 */
#include "procgen/elements/grid_matrix_library.h"

#include <system_error>
#include <utility>

#include "platform/content/content_error.h"
#include "procgen/elements/grid_matrix_reader.h"

namespace Halbrook::ProcGen::Elements {
namespace {

// A name may only pick a file of the folder, never reach outside it.
bool IsPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string_view::npos;
}

}  // namespace

GridMatrixLibrary::GridMatrixLibrary(std::filesystem::path directory)
    : directory_(std::move(directory)) {}

std::filesystem::path GridMatrixLibrary::FileOf(std::string_view name) const {
    // Does not check the name itself; Has and Get do that before touching the disk.
    return directory_ / (std::string(name) + ".grid");
}

bool GridMatrixLibrary::Has(std::string_view name) const {
    if (!IsPlainName(name)) return false;
    if (matrices_.find(name) != matrices_.end()) return true;
    // With an error code, a file system failure counts as "no such file" instead of throwing.
    std::error_code error;
    return std::filesystem::is_regular_file(FileOf(name), error);
}

GridMatrix& GridMatrixLibrary::Get(std::string_view name) {
    // Skipping the name check is fine here, as only names that passed it are ever stored.
    if (const auto found = matrices_.find(name); found != matrices_.end()) return *found->second;
    if (!IsPlainName(name)) {
        throw ContentError(FileOf(name).string(), 0,
                           "'" + std::string(name) +
                               "' is not a grid name: give the file name without folders "
                               "or '.grid'");
    }
    std::unique_ptr<GridMatrix> matrix = GridMatrixReader::ReadFile(FileOf(name));
    // Moving the pointer into the map does not move the matrix, so this reference stays valid.
    GridMatrix& loaded = *matrix;
    matrices_.emplace(std::string(name), std::move(matrix));
    return loaded;
}

}  // namespace Halbrook::ProcGen::Elements
