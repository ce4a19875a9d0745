// The grid matrices of one folder (content/grids/), each read on first demand and then shared
// by every piece that names it. Owns the matrices: it must outlive the pieces that use them,
// so keep it for as long as the scene that holds the piece templates.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "procgen/elements/grid_matrix.h"

namespace Halbrook::ProcGen::Elements {

class GridMatrixLibrary {
  public:
    explicit GridMatrixLibrary(std::filesystem::path directory);

    // The file a name stands for: <directory>/<name>.grid.
    std::filesystem::path FileOf(std::string_view name) const;
    // A plain file name without folders or extension, and a file of that name exists.
    bool Has(std::string_view name) const;
    // The matrix of that name; throws ContentError naming the grid file when it is missing or
    // broken (a broken file is read again at the next demand).
    GridMatrix& Get(std::string_view name);

  private:
    std::filesystem::path directory_;
    std::map<std::string, std::unique_ptr<GridMatrix>, std::less<>> matrices_;
};

}  // namespace Halbrook::ProcGen::Elements
