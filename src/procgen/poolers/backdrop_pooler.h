// The pool of one backdrop template.
#pragma once

#include "procgen/poolers/pooler.h"

namespace Halbrook::ProcGen::Poolers {

class BackdropPooler : public Pooler {};

}  // namespace Halbrook::ProcGen::Poolers
