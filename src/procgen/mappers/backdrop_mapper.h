// Backdrops in pairs along the batch: one on its authored side, one mirrored a row further on,
// so that the two of a pair stand at opposite edges of the course. The batch ends at the first
// piece the pool cannot give.
#pragma once

#include "procgen/mappers/mapper.h"

namespace Halbrook::ProcGen::Mappers {

class BackdropMapper : public Mapper {
  public:
    using Mapper::GetNodeMap;
    using Mapper::Mapper;

    NodeMap GetNodeMap(int width, int height) override;
};

}  // namespace Halbrook::ProcGen::Mappers
