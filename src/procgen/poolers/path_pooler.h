// The pool of one path template.
#pragma once

#include "procgen/poolers/pooler.h"

namespace Halbrook::ProcGen::Poolers {

class PathPooler : public Pooler {};

}  // namespace Halbrook::ProcGen::Poolers
