// The pool of the coin template.
#pragma once

#include "procgen/poolers/pickup_pooler.h"

namespace Halbrook::ProcGen::Poolers {

class CoinPooler : public PickupPooler {};

}  // namespace Halbrook::ProcGen::Poolers
