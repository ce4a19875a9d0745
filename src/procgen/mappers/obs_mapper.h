// Obstacles, then whatever the sub-mappers add to them (the coins), in the order they were set.
#pragma once

#include "procgen/mappers/mapper.h"

namespace Halbrook::ProcGen::Mappers {

class ObsMapper : public Mapper {
  public:
    using Mapper::GetNodeMap;
    using Mapper::Mapper;

    NodeMap GetNodeMap(int width, int height) override;
};

}  // namespace Halbrook::ProcGen::Mappers
