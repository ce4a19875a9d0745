// Where content/ lives: the source tree's content/ folder as the build knew it, unless the
// HALBROOK_CONTENT environment variable points elsewhere (an installed game, a test's folder).
#pragma once

#include <filesystem>
#include <string_view>

namespace Halbrook {

std::filesystem::path ContentPath(std::string_view relative);

}  // namespace Halbrook
