// Which way a piece faces on the course: RIGHT as authored, LEFT mirrored left-right.
#pragma once

#include <array>

namespace Halbrook::ProcGen::Elements {

enum class Orientation : int { LEFT = 0, RIGHT = 1 };

// The names content files use, indexed by value.
inline constexpr std::array<const char*, 2> kOrientationNames = {"LEFT", "RIGHT"};

}  // namespace Halbrook::ProcGen::Elements
