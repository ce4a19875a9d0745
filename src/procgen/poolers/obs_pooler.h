// The pool of one obstacle template.
#pragma once

#include "procgen/poolers/pooler.h"

namespace Halbrook::ProcGen::Poolers {

class ObsPooler : public Pooler {};

}  // namespace Halbrook::ProcGen::Poolers
