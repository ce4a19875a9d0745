// What a grid cell holds physically. Carried along by flipping and by the node maps; no
// placement rule reads it.
#pragma once

namespace Halbrook::ProcGen::Elements {

enum class NodeOccupiedState : int { None = 0, Passable = 1, Blocked = 2 };

}  // namespace Halbrook::ProcGen::Elements
