// Path segments end to end along the batch, as they come from the pool. Only root cells are
// written: paths carry no risk into the map. The batch ends early when the pool has no segment.
#pragma once

#include "procgen/mappers/mapper.h"

namespace Halbrook::ProcGen::Mappers {

class PathMapper : public Mapper {
  public:
    using Mapper::GetNodeMap;
    using Mapper::Mapper;

    NodeMap GetNodeMap(int width, int height) override;
};

}  // namespace Halbrook::ProcGen::Mappers
