// Lays out one batch of the course on paper, drawing its pieces from a pool; a mapper may also
// work over a map that another mapper made (the coins over the obstacles).
#pragma once

#include "procgen/mappers/node_map.h"

namespace Halbrook::ProcGen::Poolers {
class IPooling;
}

namespace Halbrook::ProcGen::Mappers {

class IMapping {
  public:
    virtual ~IMapping() = default;

    virtual void SetPooler(Poolers::IPooling& pooler) = 0;
    virtual void SetSubMapper(IMapping& mapper) = 0;
    // A new map of `length` rows of `width` cells.
    virtual NodeMap GetNodeMap(int width, int length) = 0;
    // `map` worked over and handed back.
    virtual NodeMap GetNodeMap(NodeMap map) = 0;
};

}  // namespace Halbrook::ProcGen::Mappers
