// How dangerous it is to pass through a grid cell. The numeric order matters: merging
// overlapping cells keeps the higher level, and coin chances grow with it.
#pragma once

namespace Halbrook::ProcGen::Elements {

enum class NodeRiskState : int { None = 0, Risky = 1, Dangerous = 2, Critical = 3 };

}  // namespace Halbrook::ProcGen::Elements
