// The coins of the obstacle chain.
#pragma once

#include "procgen/mappers/pickup_mapper.h"

namespace Halbrook::ProcGen::Mappers {

class CoinMapper : public PickupMapper {
  public:
    using PickupMapper::PickupMapper;
};

}  // namespace Halbrook::ProcGen::Mappers
