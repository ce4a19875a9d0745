// What a grid cell holds physically. Carried along by flipping and by the node maps; the only
// placement rule that reads it is the layout's watch over open lanes (OpenLanes), for which
// Blocked and BlockedAtTimes cells close their lane. Passable cells slow or carry the skater (sand,
// a belt); BlockedAtTimes cells are closed by a moving part for part of its cycle and open for the
// rest (a train's track, an arm's sweep, a cannon's row): a skater gets across by timing, which the
// bot and the physics fairness check both expect.
#pragma once

namespace Halbrook::ProcGen::Elements {

enum class NodeOccupiedState : int { None = 0, Passable = 1, Blocked = 2, BlockedAtTimes = 3 };

}  // namespace Halbrook::ProcGen::Elements
